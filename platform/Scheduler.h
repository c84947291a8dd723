#pragma once

// One scheduler owns all time: the forms' timers, the window timers of the
// showcase program and the polling of media. The running program drives it
// from Qt's event loop; tests switch it to a virtual clock and move time by
// hand, so that minutes of play take no real time.
//
// A timer ticks every `interval` milliseconds while it runs. A tick never
// starts inside another tick of the same timer (a tick that waits in a
// modal loop lets the other timers go on, not itself), and ticks that fell
// due while one was late are not caught up: after a late tick the next one
// comes a whole interval later. Timers keep ticking in nested event loops
// (message boxes, modal windows) unless a Hold is alive.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace tesk::platform {

class Scheduler {
public:
    using TimerId = std::uint32_t; // 0 names no timer

    static Scheduler& Get();

    // A new timer, stopped. `tick` runs on each tick.
    TimerId Create(std::function<void()> tick);
    // Removes the timer; a tick of it that is running finishes.
    void Destroy(TimerId id);

    // Starts or restarts the timer: the next tick comes `interval` ms from now.
    // An interval below 1 stops it.
    void Start(TimerId id, int interval);
    void Stop(TimerId id);
    bool Running(TimerId id) const;

    // Milliseconds since the scheduler began, on the clock in use.
    std::int64_t Now() const;

    // From now on time moves only through Advance. For tests.
    void UseVirtualClock();
    bool UsesVirtualClock() const { return virtual_; }

    // Moves the virtual clock on by `ms`, running every tick that falls due,
    // in time order (timers due at the same moment in the order they were
    // created).
    void Advance(std::int64_t ms);

    // While a Hold lives no tick runs; each timer that fell due meanwhile
    // ticks once after the last Hold has gone.
    // Whether a Hold lives now: a caller is held in a blocking wait.
    bool Held() const { return holds_ > 0; }
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    // Runs the ticks due on the real clock; called by the event-loop driver.
    void RunDue();

private:
    struct Timer {
        std::function<void()> tick;
        int interval = 0;
        bool running = false; // started
        bool ticking = false; // inside its tick
        std::int64_t due = 0;
    };

    Scheduler();
    std::shared_ptr<Timer> NextDue(std::int64_t until) const;
    void Fire(const std::shared_ptr<Timer>& timer);
    void Arm();

    std::map<TimerId, std::shared_ptr<Timer>> timers_;
    TimerId nextId_ = 1;
    bool virtual_ = false;
    std::int64_t virtualNow_ = 0;
    int holds_ = 0;
};

} // namespace tesk::platform
