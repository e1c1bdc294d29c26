/*
 * Keeps the list behind the type lookups. A registration only queues a describe function; `All`
 * runs what is queued and sorts the results by full name. The other lookups go through `All`, so
 * they too see each class queued by then.
 */
#include "Engine/Reflection/Types.h"

#include <algorithm>
#include <utility>

namespace {

/// Registered by static initialisers, and described only when first asked for, once all statics are ready.
std::vector<const Type& (*)()>& Undescribed()
{
    static std::vector<const Type& (*)()> undescribed;
    return undescribed;
}

} // namespace

namespace Types {

Registration::Registration(const Type& (*describe)())
{
    Undescribed().push_back(describe);
}

std::span<const Type* const> All()
{
    static std::vector<const Type*> types;
    if (!Undescribed().empty()) {
        // Empties the queue before the loop, so a registration made while describing waits for the
        // next call instead of disturbing this iteration.
        for (const auto describe : std::exchange(Undescribed(), {}))
            types.push_back(&describe());
        std::ranges::stable_sort(types, {}, &Type::fullName);
    }
    return types;
}

const Type* Find(std::string_view name)
{
    // A full name wins at once, even after a bare match. With `A::Mob` and `B::Mob` registered,
    // `Mob` counts two and gives null.
    const Type* bare = nullptr;
    int bareCount = 0;
    for (const Type* type : All()) {
        if (type->fullName == name)
            return type;
        if (type->name == name) {
            bare = type;
            ++bareCount;
        }
    }
    return bareCount == 1 ? bare : nullptr;
}

const Type* Find(const std::type_info& info)
{
    const auto all = All();
    const auto found = std::ranges::find_if(all, [&](const Type* type) { return *type->info == info; });
    return found != all.end() ? *found : nullptr;
}

std::vector<const Type*> DerivedFrom(const Type& base)
{
    std::vector<const Type*> derived;
    for (const Type* type : All()) {
        if (type != &base && !type->isAbstract && type->DerivesFrom(base))
            derived.push_back(type);
    }
    return derived;
}

} // namespace Types
