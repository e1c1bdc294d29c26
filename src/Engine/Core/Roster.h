#pragma once

#include "Engine/Core/Log.h"

#include <algorithm>
#include <vector>

/// The enabled components that an engine system works on, in the order they joined. A component joins in its
/// enable hook and leaves in its disable hook; both are safe during a walk.
template <class T>
class Roster {
public:
    void Add(T& member)
    {
        if (_walks == 0)
            DropGaps();
        _members.emplace_back(member);
    }

    void Remove(const T& member)
    {
        // From the back, since the short-lived members are the ones that come and go.
        const auto found = std::find(_members.rbegin(), _members.rend(), &member);
        if (found != _members.rend()) {
            *found = {};
            ++_gaps;
        }
    }

    std::size_t Count() const { return _members.size() - _gaps; }

    /// Visits those who were members when the walk began and still are. An exception ends the program, at its member
    /// (`Log::Fault`).
    template <class Visit>
    void ForEach(Visit&& visit)
    {
        ++_walks;
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i].Get())
                Log::Guard(member, [&] { visit(*member); });
        }
        --_walks;
    }

private:
    void DropGaps()
    {
        if (std::exchange(_gaps, 0) > 0)
            std::erase(_members, Ref<T>());
    }

    std::vector<Ref<T>> _members;
    std::size_t _gaps = 0;
    int _walks = 0;
};
