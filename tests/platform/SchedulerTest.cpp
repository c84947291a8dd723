/*
 * Drives the process-wide Scheduler on a virtual clock, so timer behaviour is checked by advancing
 * time by hand rather than by waiting. The VirtualClock fixture switches the singleton to virtual
 * time and records each timer made through Make so that its destructor can destroy it. It measures
 * elapsed time from the clock reading taken when the fixture is built. Each test starts timers
 * with an interval, calls Advance and compares what the ticks recorded.
 */
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tesk::platform {
namespace {

class VirtualClock : public testing::Test {
protected:
    VirtualClock() { scheduler.UseVirtualClock(); }
    ~VirtualClock() override {
        // The timers live in the shared singleton, so destroying each one here keeps it from
        // ticking in later tests.
        for (Scheduler::TimerId id : made) scheduler.Destroy(id);
    }

    Scheduler::TimerId Make(std::function<void()> tick) {
        made.push_back(scheduler.Create(std::move(tick)));
        return made.back();
    }

    // Elapsed virtual time since the test began.
    std::int64_t Elapsed() const { return scheduler.Now() - start; }

    Scheduler& scheduler = Scheduler::Get();
    // Elapsed counts from this reading, so the results do not depend on whatever time the shared
    // clock already shows.
    std::int64_t start = Scheduler::Get().Now();
    std::vector<Scheduler::TimerId> made;
};

TEST_F(VirtualClock, ATimerTicksOnceEveryInterval) {
    std::vector<std::int64_t> ticks;
    const auto id = Make([&] { ticks.push_back(Elapsed()); });
    scheduler.Start(id, 65);
    // 64 is one short of the first due time at 65, so nothing may tick yet.
    scheduler.Advance(64);
    EXPECT_TRUE(ticks.empty());
    scheduler.Advance(650 - 64);
    // One Advance of 586 still yields one tick per interval, each stamped at its exact multiple of
    // 65, from 65 up to 650.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{65, 130, 195, 260, 325, 390, 455, 520, 585, 650}));
    EXPECT_EQ(Elapsed(), 650);
}

TEST_F(VirtualClock, TicksComeInTimeOrderAndTiesInOrderOfCreation) {
    std::string order;
    const auto a = Make([&] { order += 'A'; });
    const auto b = Make([&] { order += 'B'; });
    scheduler.Start(a, 30);
    scheduler.Start(b, 20);
    scheduler.Advance(60);
    EXPECT_EQ(order, "BABAB"); // 20 B, 30 A, 40 B, 60 A, 60 B
}

TEST_F(VirtualClock, ATickThatWaitsNeverReentersWhileTheOthersGoOnAndIsNotCaughtUp) {
    int outer = 0;
    int other = 0;
    int depth = 0;
    int deepest = 0;
    const auto waiting = Make([&] {
        ++outer;
        deepest = std::max(deepest, ++depth);
        if (outer == 1) scheduler.Advance(100); // a modal loop inside the tick
        --depth;
    });
    const auto b = Make([&] { ++other; });
    scheduler.Start(waiting, 10);
    scheduler.Start(b, 25);

    // The first tick, at 10, runs Advance(100) inside itself. During that wait b ticks at 25, 50,
    // 75 and 100, and the waiting timer's own due times at 20 to 110 never run it again, so
    // elapsed ends at 110.
    scheduler.Advance(10);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(deepest, 1) << "no tick inside its own tick";
    EXPECT_EQ(other, 4) << "the other timer ticked inside the wait";
    EXPECT_EQ(Elapsed(), 110);

    // The next tick is counted from the end of the wait, at 110 + 10 = 120, so 119 gives nothing
    // and 120 gives the second tick.
    scheduler.Advance(9);
    EXPECT_EQ(outer, 1) << "the ticks missed during the wait are dropped";
    scheduler.Advance(1);
    EXPECT_EQ(outer, 2);
}

TEST_F(VirtualClock, StartingAgainRestartsTheCountdown) {
    int ticks = 0;
    const auto id = Make([&] { ++ticks; });
    scheduler.Start(id, 100);
    scheduler.Advance(60);
    // Restarting at 60 moves the due time to 160, so the total of 120 reached next passes without
    // a tick.
    scheduler.Start(id, 100);
    scheduler.Advance(60);
    EXPECT_EQ(ticks, 0);
    scheduler.Advance(40);
    EXPECT_EQ(ticks, 1);
}

TEST_F(VirtualClock, ATimerMayStopOrDestroyItselfInItsTick) {
    int stopped = 0;
    int destroyed = 0;
    Scheduler::TimerId self = 0;
    const auto stopping = Make([&] {
        ++stopped;
        // made[0] is the stopping timer itself, since it was the first one made through Make in
        // this test.
        scheduler.Stop(made[0]);
    });
    // Created without Make, so the fixture destructor does not destroy this id a second time after
    // it has destroyed itself.
    self = scheduler.Create([&] {
        ++destroyed;
        scheduler.Destroy(self);
    });
    scheduler.Start(stopping, 10);
    scheduler.Start(self, 10);
    scheduler.Advance(100);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(scheduler.Running(stopping));
    EXPECT_FALSE(scheduler.Running(self));
}

TEST_F(VirtualClock, AnIntervalBelowOneStopsTheTimer) {
    int ticks = 0;
    const auto id = Make([&] { ++ticks; });
    scheduler.Start(id, 10);
    // Restarting with an interval of 0 cancels the earlier start of 10 instead of arming a timer.
    scheduler.Start(id, 0);
    scheduler.Advance(100);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(scheduler.Running(id));
}

TEST_F(VirtualClock, NoTickRunsDuringAHoldAndEachLateTimerTicksOnceAfter) {
    int ticks = 0;
    const auto id = Make([&] { ++ticks; });
    scheduler.Start(id, 10);
    {
        // While the Hold exists, ten due times pass without a tick.
        Scheduler::Hold hold;
        scheduler.Advance(100);
        EXPECT_EQ(ticks, 0);
    }
    // After the hold ends, a zero-length Advance delivers the missed ticks as one tick. The next
    // tick then falls a full interval later, at 9 + 1 more.
    scheduler.Advance(0);
    EXPECT_EQ(ticks, 1);
    scheduler.Advance(9);
    EXPECT_EQ(ticks, 1);
    scheduler.Advance(1);
    EXPECT_EQ(ticks, 2);
}

} // namespace
} // namespace tesk::platform
