#pragma once

#include <cstdint>

class Owner;

/// Names one owner for good: a slot is reused, but never under the same generation.
struct OwnerId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const OwnerId&) const = default;
};

/// Anything whose end can be noticed from outside. A `Ref` can point at it, and the subscriptions, tweens and
/// callbacks that name it as their owner end with it.
///
/// Every `Object` is one. A plain class derives from it to subscribe to events; when it also derives from
/// `std::enable_shared_from_this`, it is kept alive for the length of each of its handlers.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    OwnerId GetOwnerId() const { return _ownerId; }

    /// The owner with that id, or null once it is gone.
    static Owner* Find(OwnerId id)
    {
        const Slot& slot = _slots[id.slot];
        return slot.generation == id.generation ? slot.owner : nullptr;
    }

    /// The owner that never ends, for the work of static classes.
    static Owner& Process();

private:
    struct Slot {
        Owner* owner = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = 0;
    };

    static std::uint32_t TakeSlot();

    // A bare array, so that the table works before main and after it, whatever the order of statics.
    static Slot* _slots;
    static Slot _emptySlot;
    OwnerId _ownerId;
};
