/*
 * Gives each live owner a slot in a shared table, so that an id can be checked after its owner is
 * gone. Freed slots form a list that is used up before the table grows, and the destructor raises
 * the generation so that old ids stop matching.
 */
#include "Engine/Core/Owner.h"

#include <algorithm>

namespace {

constexpr std::uint32_t FirstCapacity = 1024;

// Slot 0 stays empty: it is what an empty id finds, and the end of the free list.
std::uint32_t slotCount = 1;
std::uint32_t capacity = 1;
std::uint32_t firstFree = 0;

} // namespace

constinit Owner::Slot Owner::_emptySlot;
constinit Owner::Slot* Owner::_slots = &_emptySlot;

Owner::Owner()
{
    const std::uint32_t index = TakeSlot();
    _slots[index].owner = this;
    _ownerId = {index, _slots[index].generation};
}

Owner::~Owner()
{
    _slots[_ownerId.slot] = {nullptr, _ownerId.generation + 1, firstFree};
    firstFree = _ownerId.slot;
}

Owner& Owner::Process()
{
    static Owner process;
    return process;
}

std::uint32_t Owner::TakeSlot()
{
    if (const std::uint32_t index = firstFree) {
        firstFree = _slots[index].nextFree;
        return index;
    }
    if (slotCount == capacity) {
        capacity = std::max(FirstCapacity, capacity * 2);
        Slot* grown = new Slot[capacity];
        std::copy_n(_slots, slotCount, grown);
        // The first table is the static _emptySlot, which must not be deleted.
        if (_slots != &_emptySlot)
            delete[] _slots;
        _slots = grown;
    }
    return slotCount++;
}
