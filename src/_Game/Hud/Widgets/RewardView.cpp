/*
 * Fills a layout with one item per reward, made from a template, in a routine that can pause
 * between them. Each new list first stops the old routine and clears its items.
 */
#include "_Game/Hud/Widgets/RewardView.h"

#include "Engine/Engine.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "_Game/Hud/HudRanges.h"

REGISTER_TYPE(RewardView);

void RewardView::Describe(TypeBuilder<RewardView>& type)
{
    type.Field("_template", &RewardView::_template).With(Required{});
    type.Field("_layout", &RewardView::_layout).With(Required{});
    type.Field("_duration", &RewardView::_duration).With(HudRanges::Animation);
}

void RewardView::Initialize(const RewardList& rewards, bool instant, Action then)
{
    Clear();
    GetSceneObject().SetActive(!rewards.empty());
    if (!rewards.empty())
        StartRoutine(Reveal(rewards, instant, std::move(then)));
    else if (then)
        then();
}

void RewardView::Clear()
{
    // Stopped before the items are cleared, or a paused reveal would go on to append old rewards
    // to the new list.
    StopAllRoutines();
    if (!_items)
        _items.emplace(_template, _layout->GetTransform());
    _items->Clear();
}

// Takes the list by value, because the routine can outlive the caller's.
Routine RewardView::Reveal(RewardList rewards, bool instant, Action then)
{
    for (const std::shared_ptr<Reward>& reward : rewards) {
        const Ref<ItemView> item = _items->Append();
        item->Initialize(reward->Sprite(), reward->Print());
        item->Appear();
        // Four rewards over 2 seconds wait 0.5 after each, the last included, so `then` comes
        // after the full 2.
        if (!instant)
            co_await Seconds{_duration / static_cast<float>(rewards.size())};
    }
    if (then)
        then();
}
