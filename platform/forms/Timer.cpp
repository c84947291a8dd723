/*
 * Wraps one scheduler entry per timer, created with the timer and destroyed by ReleaseNative.
 * Apply starts or stops that entry from enabled_ and interval_, and does nothing once the entry is
 * gone.
 */
#include "platform/forms/Timer.h"

#include "platform/Scheduler.h"

namespace tesk::forms {

using platform::Scheduler;

Timer::Timer(Form& form, int interval, bool enabled)
    : Control(form), interval_(interval), enabled_(enabled),
      id_(Scheduler::Get().Create([this] { Tick.Raise(); })) {
    Apply();
}

Timer::~Timer() { ReleaseNative(); }

void Timer::ReleaseNative() {
    if (id_) Scheduler::Get().Destroy(id_);
    id_ = 0;
}

void Timer::Interval(int value) {
    interval_ = value;
    Apply();
}

void Timer::Enabled(bool value) {
    // An unchanged value returns early, so re-enabling a running timer does not restart its count,
    // while Interval always calls Apply.
    if (value == enabled_) return;
    enabled_ = value;
    Apply();
}

void Timer::Apply() {
    if (!id_) return;
    if (enabled_ && interval_ > 0)
        Scheduler::Get().Start(id_, interval_);
    else
        Scheduler::Get().Stop(id_);
}

} // namespace tesk::forms
