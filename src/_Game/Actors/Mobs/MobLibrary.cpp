#include "_Game/Actors/Mobs/MobLibrary.h"

#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Boot/Utilities/Utilities.h"

#include <fmt/core.h>

REGISTER_TYPE(MobLibrary);

void MobLibrary::Describe(TypeBuilder<MobLibrary>& type)
{
    type.Field("_items", &MobLibrary::_items).With(Required{});
    type.Check(&MobLibrary::CheckNames);
}

void MobLibrary::CheckNames() const
{
    for (std::size_t i = 0; i < _items.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // The same kind listed twice shares its own pool, which does no harm.
            if (_items[i] && _items[j] && _items[i] != _items[j] &&
                _items[i]->DisplayName() == _items[j]->DisplayName()) {
                throw std::invalid_argument(fmt::format(
                    "_items[{}]: {} is named \"{}\", as {} is: each kind of mob needs a DisplayName of its own, which "
                    "names its pool and its place among the mobs that the player has met",
                    i, Utilities::FileOf(*_items[i]), _items[i]->DisplayName(), Utilities::FileOf(*_items[j])));
            }
        }
    }
}
