#include "_Game/Hud/Widgets/RewardView.h"

#include "Engine/Engine.h"
#include "Engine/UI/Layout/LayoutGroup.h"

REGISTER_TYPE(RewardView);

void RewardView::Describe(TypeBuilder<RewardView>& type)
{
    type.Field("_template", &RewardView::_template);
    type.Field("_layout", &RewardView::_layout);
    type.Field("_duration", &RewardView::_duration);
}

void RewardView::Initialize(const RewardList& rewards, bool instant, Action then)
{
    Clear();
    GetSceneObject().SetActive(!rewards.empty());
    if (!rewards.empty())
        StartRoutine(Reveal(rewards, instant ? -1 : _duration / static_cast<float>(rewards.size()), std::move(then)));
    else if (then)
        then();
}

void RewardView::Clear()
{
    StopAllRoutines();
    if (!_items)
        _items.emplace(_template, _layout->GetTransform());
    _items->Clear();
}

/// With a negative interval it never waits.
Routine RewardView::Reveal(RewardList rewards, float interval, Action then)
{
    for (const std::shared_ptr<Reward>& reward : rewards) {
        const Ref<ItemView> item = _items->Get();
        item->Initialize(reward->Sprite(), reward->Print());
        item->Appear();
        if (interval >= 0)
            co_await Seconds{interval};
    }
    if (then)
        then();
}
