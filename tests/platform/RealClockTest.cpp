// The scheduler on the real clock, driven by Qt's event loop. Its own test
// program: the other tests switch the clock to virtual for good.

#include "platform/EventLoop.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

namespace tesk::platform {
namespace {

TEST(RealClock, QtsEventLoopDrivesTheTimersAndTheyTickInANestedLoop) {
    Scheduler& scheduler = Scheduler::Get();
    ASSERT_FALSE(scheduler.UsesVirtualClock());
    int ticks = 0;
    int nested = 0;
    const auto outer = scheduler.Create([&] {
        if (++ticks == 1) RunNestedLoop([&] { return nested >= 3; }); // a modal wait inside a tick
    });
    const auto inner = scheduler.Create([&] { ++nested; });
    scheduler.Start(outer, 1);
    scheduler.Start(inner, 2);
    const std::int64_t deadline = scheduler.Now() + 10000;
    RunNestedLoop([&] { return ticks >= 3 || scheduler.Now() > deadline; });
    EXPECT_GE(ticks, 3);
    EXPECT_GE(nested, 3);
    scheduler.Destroy(outer);
    scheduler.Destroy(inner);
}

TEST(RealClock, HeldTimersWaitOutTheNestedLoop) {
    Scheduler& scheduler = Scheduler::Get();
    int ticks = 0;
    const auto id = scheduler.Create([&] { ++ticks; });
    scheduler.Start(id, 1);
    const std::int64_t until = scheduler.Now() + 20;
    RunNestedLoop([&] { return scheduler.Now() >= until; }, {.timers = false, .input = false});
    EXPECT_EQ(ticks, 0);
    const std::int64_t deadline = scheduler.Now() + 10000;
    RunNestedLoop([&] { return ticks > 0 || scheduler.Now() > deadline; });
    EXPECT_GE(ticks, 1);
    scheduler.Destroy(id);
}

} // namespace
} // namespace tesk::platform
