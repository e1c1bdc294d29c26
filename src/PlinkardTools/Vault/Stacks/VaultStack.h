#pragma once

#include "Engine/Tween/Tween.h"
#include "PlinkardTools/Vault/Account.h"
#include "PlinkardTools/Vault/Currency.h"
#include "PlinkardTools/Vault/Stacks/StackSettings.h"

namespace PlinkardTools::Vault {

/// A pile that shows an account's money, one object for each `ItemValue`, laid out by the `StackSettings` beside it.
/// What the account pays for and the pile has no room to show is counted as ghosts, which are spent first.
class VaultStack : public Component {
public:
    /// How a new object reaches its place.
    enum class SpawnMode { Move, Jump, Scale };

    struct ItemIndex {
        /// Its slot in the layout.
        int index = 0;
        /// Its position in `Items` when it was made.
        int listIndex = 0;
        Ref<SceneObject> item;
    };

    static void Describe(TypeBuilder<VaultStack>& type);

    /// Clears the pile, fills it from that account and follows its changes.
    virtual void Link(std::shared_ptr<Account> account);
    virtual void Unlink();
    const std::shared_ptr<Account>& GetAccount() const { return _account; }

    /// Whether the pile shows that currency.
    virtual bool IsFiltered(Ref<Currency> /*currency*/) const { return true; }
    virtual bool IsFiltered(int /*index*/) const { return true; }

    void OnAccountChange(Ref<Currency> currency, float delta, Vec3 position);
    /// Adds or removes the objects that a change is worth, and carries the fraction over to the next.
    virtual void OnCurrencyChanged(Ref<Currency> currency, int delta, Vec3 position);

    /// These two add a ghost where they cannot add an object. The first puts it in place, the second sends it there.
    virtual Ref<SceneObject> SpawnOne(Ref<Currency> currency) = 0;
    virtual Ref<SceneObject> SpawnOneSomewhere(Ref<Currency> currency, Vec3 position) = 0;
    /// Takes a ghost, or else the newest object of that currency. -1 when no object went.
    virtual int DeSpawnOne(Ref<Currency> currency) = 0;
    virtual void Clear();

    /// `then` runs once the item has arrived.
    Tween MoveItem(Ref<Transform> item, int slot, Action then = {});

    /// Oldest first.
    const std::vector<Ref<SceneObject>>& Items() const { return _items; }
    /// Sorted by slot.
    const std::vector<ItemIndex>& DictIndex() const { return _dictIndex; }
    /// The lowest free slot, which is also where its entry belongs in `DictIndex`.
    int FindFirstAvailableIndex() const;

    StackSettings& GetStackSettings() const;
    int Max() const { return GetStackSettings().Max(); }
    virtual Vec3 GetLocalPosition(int slot) const { return GetStackSettings().GetLocalPosition(slot); }
    virtual Quat GetLocalRotation(int slot) const { return GetStackSettings().GetLocalRotation(slot); }

    /// These three are in the world, and are those of slot 0 for an empty pile.
    Vec3 GetFirstExistingPosition() const;
    Vec3 GetLastExistingPosition() const;
    virtual Vec3 GetNextExistingPosition() const;

    /// Negative until the pile is started or linked.
    float ItemValue = -1;
    /// Those that are still on their way to their places.
    std::vector<Ref<Transform>> MovingItemsBuffer;

    /// An object has been added or removed.
    Event<int> StackChanged;
    Event<Account&> Linked;
    Event<> Unlinked;
    Event<Ref<SceneObject>> MoveTweenEnded;

protected:
    /// Where an object was in `Items` and in `DictIndex`; -1 when there was none.
    struct Removal {
        int listIndex = -1;
        int tableIndex = -1;
    };

    void OnStart() override;
    /// Links a throw-away account that holds the test amount.
    void LinkTestAccount(std::string id, Ref<Currency> currency);
    void Fill();

    /// The currency's index, if it is one that the pile shows.
    std::optional<int> ShownIndex(Ref<Currency> currency) const;
    int CountOf(Ref<Currency> currency) const;
    bool IsFull() const { return std::ssize(_items) >= Max(); }
    Vec3 WorldPosition(int slot) const;

    /// Makes the object part of the pile, at the slot `_lastCreationIndex`. `number` ends its name.
    void Adopt(SceneObject& item, const Currency& currency, int currencyIndex, int number);
    Removal RemoveOne(Ref<Currency> currency);
    Removal Forget(Ref<SceneObject> item);

    bool _testWithDummyAccount = false;
    int _ghost = 0;
    int _lastCreationIndex = 0;

private:
    /// Makes ghosts of the objects that have gone by themselves, as a collectible does whose collecter walked off.
    void ForgetLostItems();

    int _baseItemValue = 1;
    float _size = 0.5f;
    SpawnMode _spawnMode = SpawnMode::Move;
    float _duration = 0.5f;
    Ease _ease = Ease::OutQuad;
    int _testAmount = 500;

    std::shared_ptr<Account> _account;
    std::vector<Ref<SceneObject>> _items;
    /// The currency of each of `_items`.
    std::vector<int> _indexes;
    std::vector<ItemIndex> _dictIndex;
    float _accountChangeBuffer = 0;
    mutable Ref<StackSettings> _cachedSettings;
};

} // namespace PlinkardTools::Vault
