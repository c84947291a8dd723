#pragma once

// An event raised to the owners of an object: a control's Click, a timer's
// tick, a kit object's Change. Any number of handlers may listen; they run
// in the order they were connected.
//
// Raising is safe against what handlers commonly do: a handler may connect
// or disconnect handlers (a handler connected during a raise hears the next
// one), and may destroy the object that owns the event (the raise then stops
// without touching it).

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tesk::platform {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    ~Event() { state_->alive = false; }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler; the number it gives disconnects it again.
    int Connect(Handler handler) {
        state_->handlers.push_back({++state_->lastId, std::make_shared<Handler>(std::move(handler))});
        return state_->lastId;
    }

    void Disconnect(int id) {
        auto& handlers = state_->handlers;
        for (auto it = handlers.begin(); it != handlers.end(); ++it)
            if (it->id == id) {
                handlers.erase(it);
                return;
            }
    }

    bool Connected() const { return !state_->handlers.empty(); }

    void Raise(Args... args) {
        const std::shared_ptr<State> state = state_; // lives on if the owner goes
        const std::vector<Entry> snapshot = state->handlers;
        for (const Entry& entry : snapshot) {
            if (!state->alive) return;
            if (!state->Has(entry.id)) continue; // disconnected by an earlier handler
            const std::shared_ptr<Handler> handler = entry.handler;
            (*handler)(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> handlers;
        int lastId = 0;
        bool alive = true;
        bool Has(int id) const {
            for (const Entry& entry : handlers)
                if (entry.id == id) return true;
            return false;
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace tesk::platform
