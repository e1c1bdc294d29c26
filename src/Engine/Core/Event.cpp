/*
 * Keeps an event's subscriptions in a list that copies share until one of them is changed. Reading
 * never copies; changes go through `Edit`, which first makes the list this object's own. A raise
 * can therefore walk its snapshot while handlers add or remove subscriptions.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

void Subscribers::Add(Entry entry)
{
    std::vector<Entry>& entries = Edit();
    // Only when the list would otherwise grow, which keeps adding cheap and the list no longer than it must be.
    if (entries.size() == entries.capacity())
        std::erase_if(entries, [](const Entry& old) { return !Owner::Find(old.owner); });
    entries.push_back(std::move(entry));
}

void Subscribers::RemoveLast(OwnerId owner, const Key& key)
{
    // Searches from the back, so of two equal subscriptions the later goes. `Edit` may replace the
    // list, hence an index, which stays valid in the copy.
    for (std::size_t i = Entries().size(); i-- > 0;) {
        if (Entries()[i].owner == owner && Entries()[i].key == key) {
            std::vector<Entry>& entries = Edit();
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void Subscribers::RemoveAll(OwnerId owner)
{
    const auto isOwned = [owner](const Entry& entry) { return entry.owner == owner; };
    if (std::ranges::any_of(Entries(), isOwned))
        std::erase_if(Edit(), isOwned);
}

bool Subscribers::Contains(OwnerId owner, const Key& key) const
{
    return std::ranges::any_of(Entries(), [&](const Entry& entry) { return entry.owner == owner && entry.key == key; });
}

bool Subscribers::AnyAlive() const
{
    return std::ranges::any_of(Entries(), [](const Entry& entry) { return Owner::Find(entry.owner) != nullptr; });
}

std::vector<Subscribers::Entry>& Subscribers::Edit()
{
    // The count is 0 before the first subscription, which also lands here and creates an empty
    // list.
    if (_list.use_count() != 1)
        _list = std::make_shared<std::vector<Entry>>(Entries().begin(), Entries().end());
    return *_list;
}
