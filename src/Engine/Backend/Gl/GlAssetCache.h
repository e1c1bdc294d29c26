#pragma once

#include "Engine/Core/Ref.h"

#include <unordered_map>

/// The device's copies of one kind of asset. A copy is made when it is first needed and again when its asset has
/// changed.
template <class Source, class Copy>
class GlAssetCache {
public:
    /// Good until the asset changes or goes.
    const Copy& Get(const Source& source)
    {
        const OwnerId id = source.GetOwnerId();
        auto found = _entries.find(id.slot);
        if (found == _entries.end() || found->second.id != id || found->second.revision != source.Revision())
            found = _entries.insert_or_assign(id.slot, Entry{id, source.Revision(), Copy(source)}).first;
        return found->second.copy;
    }

    /// Frees the copies of assets that have been destroyed.
    void Sweep()
    {
        std::erase_if(_entries, [](const auto& entry) { return !Owner::Find(entry.second.id); });
    }

private:
    struct Entry {
        OwnerId id;
        unsigned revision;
        Copy copy;
    };

    std::unordered_map<std::uint32_t, Entry> _entries;
};
