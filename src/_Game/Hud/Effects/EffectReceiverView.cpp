/*
 * Mirrors a receiver's effects as a list of items. Initialize drops the previous link, then lists
 * the effects already held, while the Added event brings later ones. Both paths end in
 * OnEffectAdded, which leaves out effects that are hidden in menus.
 */
#include "_Game/Hud/Effects/EffectReceiverView.h"

#include "Engine/Engine.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "_Game/Actors/Player/EffectReceiver.h"
#include "_Game/Weapons/Effects/EffectData.h"

REGISTER_TYPE(EffectReceiverView);

void EffectReceiverView::Describe(TypeBuilder<EffectReceiverView>& type)
{
    type.Field("_layout", &EffectReceiverView::_layout).With(Required{});
    type.Field("_prefab", &EffectReceiverView::_prefab).With(Required{});
}

void EffectReceiverView::Initialize(Ref<EffectReceiver> effectReceiver)
{
    // Comes before the null check, so that a call with no receiver also unsubscribes and empties
    // the list. It also creates _items, which OnEffectAdded uses without a check.
    UnLink();
    GetSceneObject().SetActive(static_cast<bool>(effectReceiver));
    if (!effectReceiver)
        return;

    _effectReceiver = effectReceiver;
    effectReceiver->Added.Add(this, &EffectReceiverView::OnEffectAdded);
    for (const Ref<EffectData>& effect : effectReceiver->ActiveEffects())
        OnEffectAdded(effect);
}

void EffectReceiverView::UnLink()
{
    if (const Ref<EffectReceiver> receiver = std::exchange(_effectReceiver, {}))
        receiver->Added.RemoveAll(this);
    Clear();
}

void EffectReceiverView::Clear()
{
    if (!_items)
        _items.emplace(_prefab, _layout->GetTransform());
    _items->Clear();
}

void EffectReceiverView::OnEffectAdded(Ref<EffectData> effectData)
{
    if (!effectData->HiddenInMenus())
        _items->Append()->Initialize(effectData);
}
