/*
 * Fades coloured images in and out over the screen. A filter moves from _filterPool to
 * _activeFilters when its fade-in starts, and back when its fade-out completes or everything is
 * cleared. An active entry pairs the image with its latest tween, so that a new fade or a return
 * to the pool can stop the old one. The public methods divide durations by _rate, while the
 * private FadeOut takes seconds as they are.
 */
#include "_Game/Hud/Filters/FilterMaster.h"

#include "Engine/Tween/Tweens.h"

REGISTER_TYPE(FilterMaster);

namespace {

/// How many times faster than asked the fades run. Each fade's time is divided by it, and from a hundredth on no fade
/// of a second keeps a filter on the screen for more than two minutes.
constexpr Range FadeRates{0.01, Ranges::Rate.max};

} // namespace

void FilterMaster::Describe(TypeBuilder<FilterMaster>& type)
{
    type.Base<Singleton>();
    type.Field("_rate", &FilterMaster::_rate).With(FadeRates);
    type.Field("_initialPoolSize", &FilterMaster::_initialPoolSize).With(Ranges::Count);
}

void FilterMaster::OnCreate()
{
    Singleton::OnCreate();
    InitializePool();
}

void FilterMaster::Flash(Color color, float fadeInDuration, float fadeOutDuration)
{
    const Ref<UIImage> filter = FadeInPersistent(color, fadeInDuration);
    if (fadeOutDuration > 0) {
        // The entry at the back is the one that FadeInPersistent has just pushed. The seconds are
        // scaled here because FadeOut does not do it: a fade-out of 1 at rate 2 takes 0.5.
        _activeFilters.back().fade.OnComplete(
            this, [this, filter, seconds = fadeOutDuration / _rate] { FadeOut(filter, seconds); });
    }
}

Ref<UIImage> FilterMaster::FadeInPersistent(Color color, float fadeInDuration, Ref<Sprite> sprite)
{
    const Ref<UIImage> filter = GetFilterFromPool();
    filter->SetSprite(sprite);
    // Starts clear and rises to the alpha that was asked for: a colour with alpha 0.4 goes from 0
    // to 0.4.
    filter->SetColor(color.WithAlpha(0));
    filter->GetSceneObject().SetActive(true);
    _activeFilters.push_back({filter, Tweens::Fade(filter, color.a, fadeInDuration / _rate)});
    return filter;
}

void FilterMaster::FadeOutPersistent(Ref<UIImage> filter, float fadeOutDuration)
{
    FadeOut(filter, fadeOutDuration / _rate);
}

void FilterMaster::ClearAllFilters()
{
    // ReturnFilterToPool does not touch _activeFilters, so the loop can walk the list and empty it
    // afterwards.
    for (const ActiveFilter& filter : _activeFilters)
        ReturnFilterToPool(filter);
    _activeFilters.clear();
}

void FilterMaster::SetRate(float rate)
{
    _rate = rate;
    for (const ActiveFilter& filter : _activeFilters)
        filter.fade.SetTimeScale(rate);
}

void FilterMaster::InitializePool()
{
    // A new filter has no fade yet; an empty tween lets it take the usual way into the pool, which
    // also deactivates it.
    for (int i = 0; i < _initialPoolSize; ++i)
        ReturnFilterToPool({CreateFilter(), {}});
}

Ref<UIImage> FilterMaster::CreateFilter()
{
    const Ref<UIImage> filter = SceneObject::Create<RectTransform>("Filter", GetTransform())->AddComponent<UIImage>();
    // Anchors in opposite corners with zero offsets stretch the filter over its parent, whatever
    // the size.
    filter->GetRectTransform().SetAnchors(Vec2(0), Vec2(1));
    filter->GetRectTransform().SetOffsets(Vec2(0), Vec2(0));
    filter->SetRaycastTarget(false);
    return filter;
}

Ref<UIImage> FilterMaster::GetFilterFromPool()
{
    if (_filterPool.empty())
        return CreateFilter();
    // Taken from the front and returned to the back, so the filter that has rested longest is used
    // next.
    const Ref<UIImage> filter = _filterPool.front();
    _filterPool.erase(_filterPool.begin());
    return filter;
}

void FilterMaster::ReturnFilterToPool(const ActiveFilter& filter)
{
    filter.fade.Kill();
    filter.image->GetSceneObject().SetActive(false);
    _filterPool.push_back(filter.image);
}

void FilterMaster::FadeOut(Ref<UIImage> filter, float seconds)
{
    const auto active = std::ranges::find(_activeFilters, filter, &ActiveFilter::image);
    if (active == _activeFilters.end())
        return;
    // A fade-in may still be running, and two tweens would compete for the same alpha.
    active->fade.Kill();
    active->fade = Tweens::Fade(filter, 0, seconds).OnComplete(this, [this, filter] { RemoveFilter(filter); });
}

void FilterMaster::RemoveFilter(Ref<UIImage> filter)
{
    // Looked up again by image when the fade ends, since other filters may have come and gone
    // meanwhile and shifted the entries.
    const auto active = std::ranges::find(_activeFilters, filter, &ActiveFilter::image);
    if (active == _activeFilters.end())
        return;
    // Has to precede the erase, which destroys the entry that is being read.
    ReturnFilterToPool(*active);
    _activeFilters.erase(active);
}
