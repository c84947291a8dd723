#pragma once

// A control array: controls that share a name and are told apart by an
// Index, which their handlers receive. Indexes may have gaps.

#include "platform/Event.h"
#include "platform/Fatal.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace tesk::forms {

template <class T>
class ControlArray {
public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}

    // Creates element `index` with the control's own constructor arguments.
    template <class... A>
    T& Add(int index, A&&... args) {
        auto& slot = items_[index];
        if (slot) platform::EndProgram("control array " + name_ + " already has element " + std::to_string(index));
        slot = std::make_unique<T>(std::forward<A>(args)...);
        return *slot;
    }

    T& operator[](int index) const {
        auto found = items_.find(index);
        if (found == items_.end())
            platform::EndProgram("control array " + name_ + " has no element " + std::to_string(index));
        return *found->second;
    }

    bool Contains(int index) const { return items_.count(index) != 0; }

    // Calls `handler(index, args...)` when event `member` of any element is raised.
    template <class C, class... Args, class F>
    void Connect(platform::Event<Args...> C::*member, F handler) {
        static_assert(std::is_base_of_v<C, T>, "an event of the elements");
        for (auto& [index, control] : items_)
            ((*control).*member).Connect([handler, i = index](Args... args) { handler(i, args...); });
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::string name_;
    std::map<int, std::unique_ptr<T>> items_;
};

} // namespace tesk::forms
