/*
 * Checks Event: handlers run in connection order on the same reference arguments, Connect returns
 * an id that Disconnect takes, and a raise copes with handlers that connect, disconnect or destroy
 * the event.
 */
#include "platform/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tesk::platform {
namespace {

TEST(Event, HandlersRunInTheOrderTheyWereConnectedAndMayChangeArguments) {
    Event<int&, int&> keyUp;
    std::string heard;
    keyUp.Connect([&](int& key, int&) { heard += "first:" + std::to_string(key) + " "; });
    keyUp.Connect([&](int& key, int& shift) {
        heard += "second";
        key = 0;
        shift = 0;
    });
    int key = 80, shift = 1;
    keyUp.Raise(key, shift);
    EXPECT_EQ(heard, "first:80 second");
    EXPECT_EQ(key, 0);
    EXPECT_EQ(shift, 0);
}

TEST(Event, AHandlerConnectedDuringARaiseHearsTheNextOneAndADisconnectedOneNoMore) {
    Event<> click;
    std::string heard;
    int second = 0;
    // During the raise, this handler adds a handler and disconnects b before b's turn; the new one
    // waits for the next raise, so the second raise, with a gone, hears only "new".
    int first = click.Connect([&] {
        heard += "a";
        click.Connect([&] { heard += "new"; });
        click.Disconnect(second);
    });
    second = click.Connect([&] { heard += "b"; });
    click.Raise();
    EXPECT_EQ(heard, "a") << "b was disconnected before its turn";
    click.Disconnect(first);
    click.Raise();
    EXPECT_EQ(heard, "anew");
}

TEST(Event, TheOwnerMayBeDestroyedByAHandlerWithoutTheRaiseTouchingIt) {
    struct Owner {
        Event<> Click;
    };
    auto owner = std::make_unique<Owner>();
    int later = 0;
    // Destroys the Event while its Raise is running.
    owner->Click.Connect([&] { owner.reset(); });
    owner->Click.Connect([&] { ++later; });
    owner->Click.Raise();
    EXPECT_FALSE(owner);
    EXPECT_EQ(later, 0) << "the raise stopped with its owner";
}

} // namespace
} // namespace tesk::platform
