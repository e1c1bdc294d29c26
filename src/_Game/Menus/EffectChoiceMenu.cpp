/*
 * Runs one offer of effects from proposal to pick. Propose drops the former cards, lays out a
 * hidden, locked card for each effect and starts the routine that reveals them and then unlocks
 * them. A tap hands the effect to the receiver and raises the callbacks. The receiver doubles as
 * the mark of an open offer: with none set, taps are ignored.
 */
#include "_Game/Menus/EffectChoiceMenu.h"

#include "Engine/Engine.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "_Game/Actors/Player/EffectReceiver.h"
#include "_Game/Weapons/Effects/EffectData.h"

namespace Menus {

REGISTER_TYPE(EffectChoiceMenu);

namespace {

/// For all the cards together.
constexpr float AppearSeconds = 0.5f;

} // namespace

void EffectChoiceMenu::Describe(TypeBuilder<EffectChoiceMenu>& type)
{
    type.Base<Menu>();
    type.Field("_effectViewPrefab", &EffectChoiceMenu::_effectViewPrefab).With(Required{});
    type.Field("_layout", &EffectChoiceMenu::_layout).With(Required{});
}

void EffectChoiceMenu::Initialize()
{
    Menu::Initialize();
    _views = {_effectViewPrefab, _layout->GetTransform()};
}

void EffectChoiceMenu::Propose(Ref<EffectReceiver> receiver, Effects effectDatas,
                               std::function<void(Ref<EffectData>)> then)
{
    Clear();
    if (!receiver || effectDatas.empty())
        return;

    _effects = std::move(effectDatas);
    _receiver = receiver;
    if (then)
        Chosen.Add(this, std::move(then));

    for (const Ref<EffectData>& effect : _effects) {
        EffectView& card = *_views.Append();
        card.Initialize(effect);
        card.Hide();
        card.SetInteractable(false);
        // Leaves this menu as the sole listener, so a card that has served before cannot report
        // one tap twice.
        card.Clicked.Clear();
        card.Clicked.Add(this, &EffectChoiceMenu::OnCliked);
    }

    Show();
    _appearCoroutine = StartRoutine(AppearCoroutine());
    receiver->InvokeProposed(_effects);
}

void EffectChoiceMenu::OnCliked(Ref<EffectData> effectData)
{
    if (!_receiver || !effectData)
        return;

    // The offer is closed first, since receiving the effect may open the next one.
    const Ref<EffectReceiver> receiver = std::exchange(_receiver, {});
    // Taken out before Receive, so callbacks that a follow-up offer adds wait for their own pick.
    const auto chosen = std::exchange(Chosen, {});
    receiver->Receive(effectData);
    receiver->InvokeChosen(effectData);
    chosen.Raise(effectData);
    // A receiver set by now belongs to a new offer made during the calls above; hiding would drop
    // it through OnHideStart.
    if (!_receiver)
        Hide();
}

void EffectChoiceMenu::Clear()
{
    _appearCoroutine.Stop();
    _views.Clear();
    _receiver = {};
}

Routine EffectChoiceMenu::AppearCoroutine()
{
    for (int i = 0; i < _views.Count(); ++i) {
        _views.TryGet(i)->Appear();
        // Four cards come 0.125 s apart. The wait also follows the last card, so taps count from
        // about half a second.
        co_await Seconds{AppearSeconds / static_cast<float>(_views.Count())};
    }
    for (const Ref<EffectView>& card : _views.Instances())
        card->SetInteractable(true);
}

} // namespace Menus
