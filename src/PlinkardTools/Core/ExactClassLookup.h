#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <unordered_map>

namespace PlinkardTools::Core {

/// Finds the entries of one list by their exact class, and remembers what it has found.
class ExactClassLookup {
public:
    /// The first `T`, not counting subclasses. With none it logs "Missing <noun> <class>", every time.
    template <class T, class Base>
    Ref<T> Find(const std::vector<Ref<Base>>& list, std::string_view noun)
    {
        const Type& type = TypeOf<T>();
        Ref<Object>& found = _found[&type];
        for (auto entry = list.begin(); !found && entry != list.end(); ++entry) {
            if (*entry && &(*entry)->GetType() == &type)
                found = *entry;
        }
        if (!found)
            ::Log::Error("Missing {} {}", noun, type.name);
        return static_cast<T*>(found.Get());
    }

private:
    std::unordered_map<const Type*, Ref<Object>> _found;
};

} // namespace PlinkardTools::Core
