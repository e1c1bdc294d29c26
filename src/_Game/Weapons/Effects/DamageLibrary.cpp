/*
 * Looks up how a damage type is shown, by a linear search through the configured items, and turns
 * an item's icon into a text tag.
 */
#include "_Game/Weapons/Effects/DamageLibrary.h"

#include "Engine/Graphics/Images/Sprite.h"

REGISTER_TYPE(DamageLibrary);

void DamageLibrary::Item::Describe(TypeBuilder<Item>& type)
{
    type.Field("Type", &Item::Type);
    type.Field("DisplayName", &Item::DisplayName);
    type.Field("Icon", &Item::Icon).With(Optional{});
    type.Field("Color", &Item::Color);
}

std::string DamageLibrary::Item::GetSpriteString() const
{
    return Icon ? "<sprite name=" + Icon->Name() + ">" : "";
}

void DamageLibrary::Describe(TypeBuilder<DamageLibrary>& type)
{
    type.Field("_items", &DamageLibrary::_items).With(Optional{});
}

// The pointer leads into `_items`, so it is good only while the library lives and that list is
// unchanged.
const DamageLibrary::Item* DamageLibrary::TryGet(DamageType type) const
{
    const auto item = std::ranges::find(_items, type, &Item::Type);
    return item != _items.end() ? &*item : nullptr;
}
