#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Events/PointerHandlers.h"
#include "PlinkardTools/TouchInput/SwipeInfo.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Hud/Hub/LevelView.h"

class HorizontalLayoutGroup;
class LevelData;
class RectTransform;

/// The hub's carousel: a strip of level cards, of which a tap or a swipe brings one into focus.
class LevelLibraryLayout final : public Component, public DragHandler {
public:
    using SwipeInfo = PlinkardTools::TouchInput::SwipeInfo;

    static void Describe(TypeBuilder<LevelLibraryLayout>& type);

    /// Of the focused card.
    int Index() const { return _index; }

    /// The fake level is a locked copy of the first, at the end.
    void Initialize(const std::vector<Ref<LevelData>>& levels, bool addFakeLockedLevel);
    void Clear() { _views.Clear(); }
    /// Raises nothing, and does nothing where there is no card.
    void Focus(int index);
    void Next(bool loop) { Step(1, loop); }
    void Previous(bool loop) { Step(-1, loop); }

    /// The player has focused another card.
    Event<int> ItemSelected;
    Event<> SelectedItemClicked;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Taking the drag is what keeps a swipe from also counting as a tap on the card under it.
    void OnDrag(const PointerEvent& /*event*/) override {}

    LevelView& AddCard();
    void Step(int direction, bool loop);
    void Select(int index);
    void OnSelected(int index);
    void OnSwiped(const SwipeInfo& info);

    Ref<RectTransform> rectTransform;
    Ref<LevelView> _prefab;
    Ref<HorizontalLayoutGroup> _layout;
    /// The seconds that a change of focus takes.
    float _duration = 0.5f;
    bool _useSwipe = true;

    Cluster<LevelView> _views;
    Tween _tweener;
    int _index = 0;
};
