/*
 * Lays out one card per level and moves the strip so that the chosen card is in focus. Taps and
 * swipes both end in `Select`, which focuses a card and tells listeners; `Focus` alone does so
 * silently. Swipes are heard only while the component is enabled. The card cluster is set up in
 * `OnCreate`, which has to run before `Initialize` adds cards.
 */
#include "_Game/Hud/Hub/LevelLibraryLayout.h"

#include "Engine/Engine.h"
#include "Engine/UI/Layout/LinearLayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UITweens.h"
#include "PlinkardTools/TouchInput/TouchInputHandler.h"
#include "_Game/Hud/HudRanges.h"
#include "_Game/Levels/Data/LevelData.h"

REGISTER_TYPE(LevelLibraryLayout);

namespace {

using PlinkardTools::TouchInput::TouchInputHandler;

constexpr float UnfocusedScale = 0.75f;

} // namespace

void LevelLibraryLayout::Describe(TypeBuilder<LevelLibraryLayout>& type)
{
    type.Field("rectTransform", &LevelLibraryLayout::rectTransform).With(Required{});
    type.Field("_prefab", &LevelLibraryLayout::_prefab).With(Required{});
    type.Field("_layout", &LevelLibraryLayout::_layout).With(Required{});
    type.Field("_duration", &LevelLibraryLayout::_duration).With(HudRanges::Animation);
    type.Field("_useSwipe", &LevelLibraryLayout::_useSwipe);
}

void LevelLibraryLayout::Initialize(const std::vector<Ref<LevelData>>& levels, bool addFakeLockedLevel)
{
    Clear();
    int number = 1;
    for (const Ref<LevelData>& level : levels)
        AddCard().Initialize(*level, number++);
    // The fake card needs a first level to copy, so an empty list gets none. It takes the next
    // number: after three levels it shows 4.
    if (addFakeLockedLevel && !levels.empty())
        AddCard().InitializeFake(*levels.front(), number);
    Focus(0);
}

void LevelLibraryLayout::Focus(int index)
{
    // Covers an empty strip as well as a bad index, so `Initialize` can focus card 0 without
    // checking, and the width below can be read from card 0.
    if (!_views.TryGet(index))
        return;

    _index = index;
    Vec3 place = rectTransform->LocalPosition();
    place.x = -static_cast<float>(index) * _views.TryGet(0)->Width() + _layout->spacing;
    // A focus change during a slide starts from where the strip is now; the old move must not keep
    // pulling towards its own target.
    _tweener.Kill();
    _tweener = Tweens::LocalMove(rectTransform, place, _duration);
    for (int i = 0; i < _views.Count(); ++i)
        _views.TryGet(i)->Scale(i == index ? 1 : UnfocusedScale, _duration);
}

void LevelLibraryLayout::OnCreate()
{
    _views = {_prefab, GetTransform()};
}

void LevelLibraryLayout::OnEnable()
{
    TouchInputHandler::TOUCH_MANAGER().onSwipe.Add(this, &LevelLibraryLayout::OnSwiped);
}

void LevelLibraryLayout::OnDisable()
{
    TouchInputHandler::TOUCH_MANAGER().onSwipe.RemoveAll(this);
}

LevelView& LevelLibraryLayout::AddCard()
{
    const int index = _views.Count();
    LevelView& card = *_views.Append();
    // The captured index stays right because cards are only appended or all cleared together.
    // Registering replaces the card's earlier callback, so one tap reports one index.
    card.RegiterOnClicked(Bind(this, [this, index] { OnSelected(index); }));
    return card;
}

// Past either end it wraps only when `loop` is set. With five cards, a step of 1 from index 4
// selects 0 and a step of -1 from index 0 selects 4; without `loop` nothing happens.
void LevelLibraryLayout::Step(int direction, bool loop)
{
    if (_views.TryGet(_index + direction))
        Select(_index + direction);
    else if (loop && _views.Count() > 0)
        Select(direction > 0 ? 0 : _views.Count() - 1);
}

void LevelLibraryLayout::Select(int index)
{
    // Focus moves before the event, so a listener that reads `Index()` already gets the new card.
    Focus(index);
    ItemSelected.Raise(index);
}

void LevelLibraryLayout::OnSelected(int index)
{
    // The first tap on a side card only brings it into focus; a tap on the card already in focus
    // is what raises `SelectedItemClicked`.
    if (index == _index)
        SelectedItemClicked.Raise();
    else
        Select(index);
}

void LevelLibraryLayout::OnSwiped(const SwipeInfo& info)
{
    // The strip follows the finger: a swipe to the left brings in the card on the right. Swipes
    // stop at the ends.
    if (info.direction == SwipeInfo::Direction::LEFT)
        Next(false);
    else if (info.direction == SwipeInfo::Direction::RIGHT)
        Previous(false);
}
