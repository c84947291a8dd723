#pragma once

// A timer of a form: raises Timer every Interval milliseconds while Enabled
// and Interval > 0, through the one scheduler (platform/Scheduler.h): it
// keeps ticking in modal loops, a tick never starts inside another, and late
// ticks are not caught up. Enabling a stopped timer or changing its interval
// starts the count afresh. It stops for good when its form unloads.

#include "platform/Event.h"
#include "platform/forms/Control.h"

#include <cstdint>

namespace tesk::forms {

class Timer final : public Control {
public:
    Timer(Form& form, int interval, bool enabled);
    ~Timer() override;

    int Interval() const { return interval_; }
    void Interval(int value);
    bool Enabled() const { return enabled_; }
    void Enabled(bool value);

    platform::Event<> Tick; // the forms run time's "Timer" event

    void ReleaseNative() override;

private:
    void Apply();

    int interval_;
    bool enabled_;
    std::uint32_t id_ = 0;
};

} // namespace tesk::forms
