/*
 * Every timer lives in one map keyed by id, each as a shared Timer so that a tick can finish after
 * its timer is removed. On the real clock, Arm re-arms a single-shot Qt timer (Driver) for the
 * earliest due tick after every change, and that timer calls RunDue. On the virtual clock, Advance
 * fires the due ticks itself, in time order. Fire moves the due time and sets ticking before it
 * runs the tick, and holds_ stops all firing while a Hold lives.
 */
#include "platform/Scheduler.h"

#include "platform/Application.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace tesk::platform {

namespace {

std::int64_t RealNow() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// The Qt timer that wakes the scheduler when the next tick falls due.
QTimer& Driver() {
    // The timer is made on first use, after the application exists, and is never deleted.
    static QTimer* timer = [] {
        EnsureApplication();
        auto* t = new QTimer;
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, [] { Scheduler::Get().RunDue(); });
        return t;
    }();
    return *timer;
}

} // namespace

Scheduler& Scheduler::Get() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::Scheduler() = default;

Scheduler::TimerId Scheduler::Create(std::function<void()> tick) {
    const TimerId id = nextId_++;
    auto timer = std::make_shared<Timer>();
    timer->tick = std::move(tick);
    timers_[id] = std::move(timer);
    return id;
}

void Scheduler::Destroy(TimerId id) {
    timers_.erase(id);
    Arm();
}

void Scheduler::Start(TimerId id, int interval) {
    auto found = timers_.find(id);
    if (found == timers_.end()) return;
    Timer& timer = *found->second;
    timer.interval = interval;
    timer.running = interval > 0;
    timer.due = Now() + interval;
    Arm();
}

void Scheduler::Stop(TimerId id) {
    if (auto found = timers_.find(id); found != timers_.end()) found->second->running = false;
    Arm();
}

bool Scheduler::Running(TimerId id) const {
    auto found = timers_.find(id);
    return found != timers_.end() && found->second->running;
}

std::int64_t Scheduler::Now() const { return virtual_ ? virtualNow_ : RealNow(); }

void Scheduler::UseVirtualClock() {
    if (virtual_) return;
    // The virtual clock starts from the current real time, so Now does not jump back.
    virtualNow_ = RealNow();
    virtual_ = true;
    Driver().stop();
}

void Scheduler::Advance(std::int64_t ms) {
    const std::int64_t until = virtualNow_ + std::max<std::int64_t>(0, ms);
    // Each pass picks the earliest timer due by until, so a timer whose next tick also lands
    // before until fires again. With interval 10 and Advance(25) from 0, it ticks at 10 and at 20.
    while (auto timer = NextDue(until)) {
        virtualNow_ = std::max(virtualNow_, timer->due);
        Fire(timer);
    }
    virtualNow_ = std::max(virtualNow_, until);
}

Scheduler::Hold::Hold() { ++Get().holds_; }

Scheduler::Hold::~Hold() {
    if (--Get().holds_ == 0) Get().Arm();
}

void Scheduler::RunDue() {
    if (virtual_) return;
    const std::int64_t now = Now();
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& [id, timer] : timers_)
        if (timer->running && !timer->ticking && timer->due <= now) due.push_back(timer);
    // Ties keep map order, which is id order, so timers due at the same moment fire in the order
    // they were created.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    for (const auto& timer : due)
        if (timer->running && !timer->ticking && holds_ == 0 && timer->due <= Now()) Fire(timer);
    Arm();
}

std::shared_ptr<Scheduler::Timer> Scheduler::NextDue(std::int64_t until) const {
    if (holds_ > 0) return nullptr;
    std::shared_ptr<Timer> next;
    for (const auto& [id, timer] : timers_)
        if (timer->running && !timer->ticking && timer->due <= until && (!next || timer->due < next->due))
            next = timer;
    return next;
}

void Scheduler::Fire(const std::shared_ptr<Timer>& timer) {
    timer->ticking = true;
    timer->due += timer->interval;
    // A timer more than a whole interval late is not caught up. With due 100, interval 10 and Now
    // 135, due becomes 145, not 110.
    if (timer->due <= Now()) timer->due = Now() + timer->interval;
    Arm(); // the other timers go on in a nested loop that this tick may run
    const auto tick = timer->tick; // the timer may be destroyed by its own tick
    tick();
    timer->ticking = false;
    // Ticks that fell due while this one ran are dropped.
    if (timer->due <= Now()) timer->due = Now() + timer->interval;
}

void Scheduler::Arm() {
    if (virtual_) return;
    std::int64_t next = -1;
    for (const auto& [id, timer] : timers_)
        if (timer->running && !timer->ticking && (next < 0 || timer->due < next)) next = timer->due;
    if (next < 0 || holds_ > 0) {
        Driver().stop();
        return;
    }
    // The wait is clamped to 0..2^30 ms so that it fits QTimer's int; an overdue timer gets a wait
    // of 0.
    Driver().start(int(std::clamp<std::int64_t>(next - Now(), 0, 1 << 30)));
}

} // namespace tesk::platform
