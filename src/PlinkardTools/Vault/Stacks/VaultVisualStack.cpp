/*
 * Shows chosen currencies of an account as tinted objects that are only looked at. A link
 * completes the filter and fills the pile at once; later changes come from the base class, which
 * calls SpawnOneSomewhere to create an object in its place and then fly it there from elsewhere.
 */
#include "PlinkardTools/Vault/Stacks/VaultVisualStack.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Meshes/MeshRenderer.h"
#include "PlinkardTools/Vault/Vault.h"
#include "PlinkardTools/Vault/VaultSpawner.h"

namespace PlinkardTools::Vault {

REGISTER_TYPE(VaultVisualStack);

void VaultVisualStack::Describe(TypeBuilder<VaultVisualStack>& type)
{
    type.Base<VaultStack>();
    // Indices of the vault's currencies; with neither list, the pile shows none.
    type.Field("_filters", &VaultVisualStack::_filters).With(Optional{}).With(Range::AtLeast(0));
    type.Field("_currencies", &VaultVisualStack::_currencies).With(Optional{});
}

void VaultVisualStack::Link(std::shared_ptr<Account> account)
{
    VaultStack::Link(std::move(account));
    // Has to come before Fill, which asks the filter by index. A later link finds the indices
    // already there and adds none twice.
    for (const Ref<Currency> currency : _currencies) {
        if (const auto index = Vault::TryGetCurrencyIndex(currency); index && !IsFiltered(*index))
            _filters.push_back(*index);
    }
    Fill();
}

bool VaultVisualStack::IsFiltered(Ref<Currency> currency) const
{
    const std::optional<int> index = Vault::TryGetCurrencyIndex(currency);
    // Changes of an unlisted currency are let through, but ShownIndex then turns the currency
    // down, so a gain in it becomes ghosts.
    return !index || IsFiltered(*index);
}

bool VaultVisualStack::IsFiltered(int index) const
{
    return std::ranges::find(_filters, index) != _filters.end();
}

Ref<SceneObject> VaultVisualStack::SpawnOne(Ref<Currency> currency)
{
    if (const std::optional<int> index = ShownIndex(currency); index && !IsFull())
        return Create(currency, *index);
    ++_ghost;
    return {};
}

Ref<SceneObject> VaultVisualStack::SpawnOneSomewhere(Ref<Currency> currency, Vec3 position)
{
    // Read before SpawnOne adds the object, so that it is the same place that Create works out.
    const int place = static_cast<int>(Items().size());
    const Ref<SceneObject> item = SpawnOne(currency);
    if (item) {
        item->GetTransform().SetPosition(position);
        MoveItem(item->GetTransform(), place);
    }
    return item;
}

Ref<SceneObject> VaultVisualStack::Create(Ref<Currency> currency, int index)
{
    // The slot and the place below can differ: with slots 0, 1 and 2 taken and the middle object
    // gone, the slot is 1 and the place 2.
    _lastCreationIndex = FindFirstAvailableIndex();
    // Asked before the object is counted, since a layout may answer differently for a full pile.
    const int place = static_cast<int>(Items().size());
    const Vec3 position = GetLocalPosition(place);
    const Quat rotation = GetLocalRotation(place);

    const Ref<SceneObject> item = VaultSpawner::Instance()->CreateCurrencyPrefab(currency, GetTransform().Position());
    Adopt(*item, *currency, index, place);
    // Set after Adopt, since local values are relative to the parent that it gives the object.
    item->GetTransform().SetLocalPosition(position);
    item->GetTransform().SetLocalRotation(rotation);
    if (const auto renderer = item->GetComponent<MeshRenderer>()) {
        PropertyBlock block;
        block.SetColor(currency->ColorParam, currency->Color);
        renderer->SetPropertyBlock(block);
    }
    StackChanged.Raise(_lastCreationIndex);
    return item;
}

void VaultVisualStack::OnStart()
{
    VaultStack::OnStart();
    if (_testWithDummyAccount)
        LinkTestAccount("stack_test", _currencies.empty() ? Ref<Currency>() : _currencies.front());
}

} // namespace PlinkardTools::Vault
