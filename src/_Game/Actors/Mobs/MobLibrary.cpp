#include "_Game/Actors/Mobs/MobLibrary.h"

#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Boot/Utilities/Utilities.h"

#include <fmt/core.h>

#include <unordered_map>

REGISTER_TYPE(MobLibrary);

void MobLibrary::Describe(TypeBuilder<MobLibrary>& type)
{
    type.Field("_items", &MobLibrary::_items).With(Required{});
    type.Check(&MobLibrary::CheckNames);
}

void MobLibrary::CheckNames() const
{
    // Each name's first kind: any other of that name before the next entry would have been refused already.
    std::unordered_map<std::string_view, Ref<MobData>> kinds;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (!_items[i])
            continue;
        const Ref<MobData> first = kinds.try_emplace(_items[i]->DisplayName(), _items[i]).first->second;
        // The same kind listed twice shares its own pool, which does no harm.
        if (first != _items[i]) {
            throw std::invalid_argument(fmt::format(
                "_items[{}]: {} is named \"{}\", as {} is: each kind of mob needs a DisplayName of its own, which "
                "names its pool and its place among the mobs that the player has met",
                i, Utilities::FileOf(*_items[i]), _items[i]->DisplayName(), Utilities::FileOf(*first)));
        }
    }
}
