#pragma once

// Nested event loops: a modal window or message box waits in one, and so can
// a blocking media call that must keep its frames on screen.

#include <functional>

namespace tesk::platform {

struct NestedLoopOptions {
    bool timers = true; // timers tick meanwhile; false holds them (Scheduler::Hold)
    bool input = true;  // mouse and keys are handled; false keeps them waiting
};

// Handles events until `done` gives true; `done` is asked at least every few
// milliseconds, also when no event comes. Repaints always go on.
void RunNestedLoop(const std::function<bool()>& done, NestedLoopOptions options = {});

// Handles the events waiting now (posted repaints included) and returns.
void ProcessPendingEvents();

} // namespace tesk::platform
