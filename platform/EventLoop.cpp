/*
 * Runs Qt's event loop in place until a condition holds, optionally holding the scheduler's timers
 * and leaving out user input, and flushes queued events on demand.
 */
#include "platform/EventLoop.h"

#include "platform/Application.h"
#include "platform/Scheduler.h"

#include <QCoreApplication>
#include <QTimer>

#include <optional>

namespace tesk::platform {

namespace {

constexpr int kPollMilliseconds = 5;

} // namespace

void RunNestedLoop(const std::function<bool()>& done, NestedLoopOptions options) {
    EnsureApplication();
    std::optional<Scheduler::Hold> hold;
    if (!options.timers) hold.emplace();
    QEventLoop::ProcessEventsFlags flags = QEventLoop::WaitForMoreEvents;
    if (!options.input) flags |= QEventLoop::ExcludeUserInputEvents;
    QTimer poll; // wakes the loop to ask `done` again
    // Without this timer, WaitForMoreEvents could keep waiting after done has turned true; the
    // timer ends each wait within 5 ms.
    poll.start(kPollMilliseconds);
    while (!done()) QCoreApplication::processEvents(flags);
}

void ProcessPendingEvents() {
    EnsureApplication();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace tesk::platform
