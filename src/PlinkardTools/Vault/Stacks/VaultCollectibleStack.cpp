#include "PlinkardTools/Vault/Stacks/VaultCollectibleStack.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "PlinkardTools/Vault/VaultSpawner.h"

namespace PlinkardTools::Vault {

using Core::DesignPatterns::CoroutineService;

namespace {

/// Spent with the last object, to clear a remainder that was too small to be shown.
constexpr float Sweepings = 10;

} // namespace

REGISTER_TYPE(VaultCollectibleStack);

void VaultCollectibleStack::Describe(TypeBuilder<VaultCollectibleStack>& type)
{
    type.Base<VaultStack>();
    // Only the test account is filled with it.
    type.Field("_currency", &VaultCollectibleStack::_currency).With(Optional{});
}

void VaultCollectibleStack::Link(std::shared_ptr<Account> account)
{
    VaultStack::Link(std::move(account));
    // The base reaches Clear, which stops an older fill, only if an account was linked before, so
    // the fill is stopped here in any case.
    _delayedFill.Stop();
    _delayedFill = CoroutineService::DelayOneFrame(Bind(this, [this] {
        // A gain since the link has its objects already, and would be shown twice.
        Clear();
        Fill();
    }));
}

Ref<SceneObject> VaultCollectibleStack::SpawnOne(Ref<Currency> currency)
{
    if (const std::optional<int> index = ShownIndex(currency); index && !IsFull())
        return CreateCollectible(currency, *index, static_cast<int>(ItemValue), true)->GetSceneObject();
    ++_ghost;
    return {};
}

Ref<SceneObject> VaultCollectibleStack::SpawnOneSomewhere(Ref<Currency> currency, Vec3 position)
{
    const std::optional<int> index = ShownIndex(currency);
    if (!index) {
        ++_ghost;
    } else if (!IsFull()) {
        // The collider stays off in flight, so that the object cannot be collected before it
        // lands.
        const auto collectible = CreateCollectible(currency, *index, static_cast<int>(ItemValue), false);
        Send(*collectible, position, [collectible] { collectible->GetCollider().SetEnabled(true); });
    } else {
        const auto standIn = CreateAt(_lastCreationIndex, currency, 0);
        standIn->GetTransform().SetParent(GetTransform());
        standIn->GetCollider().SetEnabled(false);
        // Counted before it lands, so that spending meanwhile finds it.
        ++_ghost;
        Send(*standIn, position, [standIn] { standIn->Destroy(); });
    }
    return {};
}

Ref<CurrencyCollectible> VaultCollectibleStack::CreateCollectible(Ref<Currency> currency, int index, int amount,
                                                                  bool isColliderOn)
{
    // Adopt inserts at this slot, so it has to be found afresh for each object.
    _lastCreationIndex = FindFirstAvailableIndex();
    const Ref<CurrencyCollectible> collectible = CreateAt(_lastCreationIndex, currency, amount);
    Adopt(collectible->GetSceneObject(), *currency, index, _lastCreationIndex);
    collectible->GetCollider().SetEnabled(isColliderOn);
    collectible->Collected.Add(this, &VaultCollectibleStack::CollectInStackCollectible);
    StackChanged.Raise(_lastCreationIndex);
    return collectible;
}

void VaultCollectibleStack::Clear()
{
    // Keeps a waiting fill from running after an unlink, when there is no account left to read.
    _delayedFill.Stop();
    // Stand-ins are in no list, so their flights are ended here.
    for (const Tween move : std::exchange(_moveTweens, {}))
        move.Complete();
    VaultStack::Clear();
}

Vec3 VaultCollectibleStack::GetNextExistingPosition() const
{
    return Items().empty() || IsFull() ? VaultStack::GetNextExistingPosition() : WorldPosition(_lastCreationIndex);
}

void VaultCollectibleStack::CollectInStackCollectible(ICollecter& collecter, Collectible& collectible)
{
    // Done first, so that CountOf and Items below no longer include this object.
    Forget(collectible.GetSceneObject());
    const std::shared_ptr<Account> account = GetAccount();
    if (!account)
        return;

    const Ref<Currency> currency = collectible.GetComponent<CurrencyCollectible>()->Currency;
    // Ghosts have no currency of their own: only those go along that this one pays for.
    const int unshown = Math::FloorToInt(account->Get(currency) / ItemValue) - CountOf(currency) - 1;
    const int ghosts = std::clamp(unshown, 0, _ghost);
    _ghost -= ghosts;
    const float ghostsWorth = ItemValue * static_cast<float>(ghosts);
    // Or the pile would take its own spending for a reason to remove more.
    account->BlockEvents = true;
    if (ghostsWorth > 0) {
        account->Spend(currency, ghostsWorth);
        if (const auto receiver = collecter.GetAccount())
            receiver->Gain(currency, ghostsWorth);
    }
    account->Spend(currency, ItemValue);
    if (Items().empty())
        account->Spend(currency, Sweepings);
    account->BlockEvents = false;
}

void VaultCollectibleStack::OnStart()
{
    VaultStack::OnStart();
    if (_testWithDummyAccount)
        LinkTestAccount(fmt::format("stack_test_{}", Random::Range(0, 10'000)), _currency);
}

void VaultCollectibleStack::OnDestroy()
{
    for (const Tween move : _moveTweens)
        move.Kill();
}

Ref<CurrencyCollectible> VaultCollectibleStack::CreateAt(int slot, Ref<Currency> currency, int amount)
{
    const Vec3 position = WorldPosition(slot);
    const Quat rotation = GetTransform().Rotation() * GetLocalRotation(slot);
    return VaultSpawner::Instance()->CreateCurrencyCollectible(currency, amount, position, rotation);
}

void VaultCollectibleStack::Send(CurrencyCollectible& collectible, Vec3 from, Action then)
{
    collectible.GetTransform().SetPosition(from);
    // Flights that have ended are dropped here, so the list does not grow with each gain.
    std::erase_if(_moveTweens, [](Tween move) { return !move; });
    _moveTweens.push_back(MoveItem(collectible.GetTransform(), _lastCreationIndex, std::move(then)));
}

} // namespace PlinkardTools::Vault
