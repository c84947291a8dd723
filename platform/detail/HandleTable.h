#pragma once

// A table of objects named by handle values. A value carries the slot and the
// slot's generation, so a value kept after its object was removed no longer
// finds anything, even when the slot holds a newer object.

#include <cstdint>
#include <memory>
#include <vector>

namespace tesk::platform::detail {

template <class T>
class HandleTable {
public:
    std::uint32_t Add(std::unique_ptr<T> object) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = std::uint32_t(slots_.size());
            slots_.emplace_back();
        }
        slots_[index].object = std::move(object);
        ++count_;
        return (std::uint32_t(slots_[index].generation) << kIndexBits) | (index + 1);
    }

    // The object named by `value`, or nullptr when the value names nothing alive.
    T* Find(std::uint32_t value) const {
        const Slot* slot = SlotOf(value);
        return slot ? slot->object.get() : nullptr;
    }

    // Takes the object out; the value and every copy of it go stale.
    std::unique_ptr<T> Remove(std::uint32_t value) {
        Slot* slot = const_cast<Slot*>(SlotOf(value));
        if (!slot) return nullptr;
        std::unique_ptr<T> object = std::move(slot->object);
        slot->generation = slot->generation == kMaxGeneration ? 1 : slot->generation + 1;
        free_.push_back((value & kIndexMask) - 1);
        --count_;
        return object;
    }

    std::size_t Count() const { return count_; }

private:
    static constexpr int kIndexBits = 20;
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr std::uint16_t kMaxGeneration = (1u << (32 - kIndexBits)) - 1;

    struct Slot {
        std::uint16_t generation = 1;
        std::unique_ptr<T> object;
    };

    const Slot* SlotOf(std::uint32_t value) const {
        const std::uint32_t index = value & kIndexMask;
        if (index == 0 || index > slots_.size()) return nullptr;
        const Slot& slot = slots_[index - 1];
        if (!slot.object || slot.generation != (value >> kIndexBits)) return nullptr;
        return &slot;
    }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t count_ = 0;
};

} // namespace tesk::platform::detail
