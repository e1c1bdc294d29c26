/*
 * Keeps a pile of objects in step with an account's balance. Link subscribes to the account, whose
 * changes arrive in OnAccountChange and are turned into a whole number of spawns or removals that
 * the derived class carries out. _items and _indexes run in parallel by age, while _dictIndex
 * holds the same objects by slot, so Adopt and Forget change all three together. Derived classes
 * take a slot from FindFirstAvailableIndex, store it in _lastCreationIndex and then call Adopt.
 */
#include "PlinkardTools/Vault/Stacks/VaultStack.h"

#include "Engine/Engine.h"
#include "Engine/Tween/Tweens.h"
#include "PlinkardTools/Vault/Collectibles/Collectible.h"
#include "PlinkardTools/Vault/Pack.h"
#include "PlinkardTools/Vault/Vault.h"
#include "PlinkardTools/Vault/VaultSpawner.h"

namespace PlinkardTools::Vault {

void VaultStack::Describe(TypeBuilder<VaultStack>& type)
{
    // The worth of one object, which the balance is divided by.
    type.Field("_baseItemValue", &VaultStack::_baseItemValue).With(Range{1, Currency::LargestBalance});
    type.Field("_size", &VaultStack::_size).With(Ranges::Rate);
    type.Field("_spawnMode", &VaultStack::_spawnMode);
    type.Field("_duration", &VaultStack::_duration).With(Ranges::Duration);
    type.Field("_ease", &VaultStack::_ease);
    type.Field("_testWithDummyAccount", &VaultStack::_testWithDummyAccount);
    type.Field("_testAmount", &VaultStack::_testAmount).With(Range{0, Pack::LargestAmount});
}

void VaultStack::Link(std::shared_ptr<Account> account)
{
    if (!account)
        throw std::invalid_argument("A pile cannot be linked to no account");
    // A link may come before OnStart, and the pile divides by ItemValue from then on.
    if (ItemValue < 0)
        ItemValue = static_cast<float>(_baseItemValue);
    Unlink();
    _account = std::move(account);
    _account->Changed.Add(this, &VaultStack::OnAccountChange);
    Linked.Raise(*_account);
}

void VaultStack::Unlink()
{
    // The account is let go before the pile is cleared, so an overriding Clear already finds none.
    if (const auto account = std::exchange(_account, {})) {
        account->Changed.Remove(this, &VaultStack::OnAccountChange);
        Clear();
    }
    Unlinked.Raise();
}

void VaultStack::OnAccountChange(Ref<Currency> currency, float delta, Vec3 position)
{
    if (IsFiltered(currency))
        OnCurrencyChanged(currency, Math::FloorToInt(delta), position);
}

// With an ItemValue of 10, a gain of 25 is worth 2.5: two objects come and 0.5 is carried. The
// next 25 brings the carry to 1, so three come and the carry is 0 again. Truncation goes towards
// zero, so losses work alike with negative numbers, and at most one of the two loops runs.
void VaultStack::OnCurrencyChanged(Ref<Currency> currency, int delta, Vec3 position)
{
    // Lost objects become ghosts first, so that a gain finds their slots free and a loss can be
    // taken from them.
    ForgetLostItems();
    const float worth = static_cast<float>(delta) / ItemValue;
    _accountChangeBuffer += worth - std::trunc(worth);
    const float carried = std::trunc(_accountChangeBuffer);
    _accountChangeBuffer -= carried;

    const int count = Math::RoundToInt(std::trunc(worth) + carried);
    for (int i = 0; i < count; ++i)
        SpawnOneSomewhere(currency, position);
    for (int i = 0; i > count; --i)
        DeSpawnOne(currency);
}

void VaultStack::Clear()
{
    for (const Ref<SceneObject> item : std::exchange(_items, {}))
        VaultSpawner::Remove(item);
    _indexes.clear();
    _dictIndex.clear();
    _ghost = 0;
}

Tween VaultStack::MoveItem(Ref<Transform> item, int slot, Action then)
{
    constexpr float JumpHeight = 1;
    const TweenSequence move(item);
    switch (_spawnMode) {
    case SpawnMode::Move: move.Append(Tweens::LocalMove(item, GetLocalPosition(slot), _duration).SetEase(_ease)); break;
    case SpawnMode::Jump:
        move.Append(Tweens::Jump(item, WorldPosition(slot), JumpHeight, 1, _duration).SetEase(_ease));
        move.Join(Tweens::LocalRotate(item, GetLocalRotation(slot), _duration));
        break;
    case SpawnMode::Scale:
        // The present scale is read as the target before the next line sets it to zero; the other
        // way round, the object would stay at zero.
        move.Append(Tweens::Scale(item, item->LocalScale(), _duration).SetEase(_ease));
        item->SetLocalPose(GetLocalPosition(slot), item->LocalRotation(), Vec3(0));
        break;
    }

    if (const auto collectible = item->GetComponent<Collectible>())
        collectible->MovingToStackTween = move;
    std::erase_if(MovingItemsBuffer, [](Ref<Transform> moving) { return !moving; });
    MovingItemsBuffer.push_back(item);
    return move.OnComplete(this, [this, item, then] {
        std::erase(MovingItemsBuffer, item);
        MoveTweenEnded.Raise(item->GetSceneObject());
        // Comes last, since it may destroy the item that the event above passes on.
        if (then)
            then();
    });
}

// Relies on the table being sorted. With slots 0, 1 and 3 taken, the entry at position 2 holds 3,
// so 2 is free; with 0, 1 and 2 taken, the walk runs off the end and gives 3.
int VaultStack::FindFirstAvailableIndex() const
{
    int slot = 0;
    while (slot < std::ssize(_dictIndex) && _dictIndex[slot].index <= slot)
        ++slot;
    return slot;
}

StackSettings& VaultStack::GetStackSettings() const
{
    if (!_cachedSettings)
        _cachedSettings = GetComponent<StackSettings>();
    if (!_cachedSettings)
        throw std::logic_error(Path() + " has no StackSettings to lay out its pile");
    return *_cachedSettings;
}

Vec3 VaultStack::GetFirstExistingPosition() const
{
    return !_items.empty() && _items.front() ? _items.front()->GetTransform().Position() : WorldPosition(0);
}

Vec3 VaultStack::GetLastExistingPosition() const
{
    return !_items.empty() && _items.back() ? _items.back()->GetTransform().Position() : WorldPosition(0);
}

Vec3 VaultStack::GetNextExistingPosition() const
{
    // Without the check for an empty pile, a layout with no places would count as full and ask for
    // slot -1.
    return WorldPosition(!_items.empty() && IsFull() ? Max() - 1 : static_cast<int>(_items.size()));
}

void VaultStack::OnStart()
{
    ItemValue = static_cast<float>(_baseItemValue);
}

void VaultStack::LinkTestAccount(std::string id, Ref<Currency> currency)
{
    const auto account = std::make_shared<Account>(std::move(id));
    // Gained before the link, so that the pile meets the amount in its fill and not also as a
    // change.
    account->Gain(currency, static_cast<float>(_testAmount));
    Link(account);
}

// Needs a linked account, and adds to what is there without clearing it. With an ItemValue of 10,
// a balance of 3000 and 250 places in an empty pile, 250 objects are made and 50 ghosts counted.
void VaultStack::Fill()
{
    for (int index = 0; index < std::ssize(_account->Currencies) && index < std::ssize(Vault::Items); ++index) {
        if (!IsFiltered(index))
            continue;
        int count = Math::FloorToInt(_account->Get(index) / ItemValue);
        for (; count > 0 && !IsFull(); --count)
            SpawnOne(Vault::Items[index]);
        // In one go, since an account may hold millions.
        _ghost += std::clamp(count, 0, std::numeric_limits<int>::max() / 2 - _ghost);
    }
}

std::optional<int> VaultStack::ShownIndex(Ref<Currency> currency) const
{
    const std::optional<int> index = Vault::TryGetCurrencyIndex(currency);
    return index && IsFiltered(*index) ? index : std::nullopt;
}

int VaultStack::CountOf(Ref<Currency> currency) const
{
    // An unlisted currency has no index, which equals none of the entries, so the count is 0.
    return static_cast<int>(std::count(_indexes.begin(), _indexes.end(), Vault::TryGetCurrencyIndex(currency)));
}

Vec3 VaultStack::WorldPosition(int slot) const
{
    return GetTransform().TransformPoint(GetLocalPosition(slot));
}

void VaultStack::Adopt(SceneObject& item, const Currency& currency, int currencyIndex, int number)
{
    item.SetName(fmt::format("{}_{}", currency.Name(), number));
    item.GetTransform().SetParent(GetTransform());
    item.GetTransform().SetLocalScale(Vec3(_size));
    // The slot must be fresh from FindFirstAvailableIndex, or the table loses its order. The size
    // is read before the object joins _items, so it is the object's own position there.
    _dictIndex.insert(_dictIndex.begin() + _lastCreationIndex,
                      {_lastCreationIndex, static_cast<int>(_items.size()), item});
    _indexes.push_back(currencyIndex);
    _items.emplace_back(item);
}

VaultStack::Removal VaultStack::RemoveOne(Ref<Currency> currency)
{
    if (_ghost > 0) {
        --_ghost;
        return {};
    }
    const auto newest = std::find(_indexes.rbegin(), _indexes.rend(), Vault::TryGetCurrencyIndex(currency));
    if (newest == _indexes.rend())
        return {};

    // In _indexes {0, 1, 0, 1} the search from the back finds the newest 0 at a distance of 3 from
    // the front, and 3 - 1 = 2 is its position.
    const Ref<SceneObject> item = _items[_indexes.rend() - newest - 1];
    const Removal removal = Forget(item);
    VaultSpawner::Remove(item);
    StackChanged.Raise(removal.tableIndex);
    return removal;
}

// Takes the object off the lists but leaves the object itself alone; removing it is up to the
// caller.
VaultStack::Removal VaultStack::Forget(Ref<SceneObject> item)
{
    const auto listed = std::ranges::find(_items, item);
    if (listed == _items.end())
        return {};
    // Searched by object, since listIndex is not renewed when earlier objects leave.
    const auto entry = std::ranges::find(_dictIndex, item, &ItemIndex::item);
    const Removal removal{static_cast<int>(listed - _items.begin()), static_cast<int>(entry - _dictIndex.begin())};
    _indexes.erase(_indexes.begin() + removal.listIndex);
    _items.erase(listed);
    _dictIndex.erase(entry);
    return removal;
}

void VaultStack::ForgetLostItems()
{
    // Runs from the end, because Forget shortens the list during the loop.
    for (auto i = std::ssize(_items) - 1; i >= 0; --i) {
        if (!_items[i] || !_items[i]->IsActiveSelf()) {
            Forget(_items[i]);
            ++_ghost;
        }
    }
}

} // namespace PlinkardTools::Vault
