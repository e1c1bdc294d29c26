/*
 * Fits a rectangle between the banner at the bottom and the top of the screen's safe area. The
 * banner's height is static, so one call reaches each enabled instance through a shared event.
 * Changes only set a flag, and the late update does the layout once for however many came in that
 * frame.
 */
#include "PlinkardTools/MenuManager/Utils/SafeArea.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"

namespace PlinkardTools::Menus::Utils {

REGISTER_TYPE(SafeArea);

void SafeArea::Describe(TypeBuilder<SafeArea>& type)
{
    type.Field("_usingAdsHeight", &SafeArea::_usingAdsHeight);
}

void SafeArea::AdsHeightChanged(float adsHeight)
{
    _adsHeight = adsHeight;
    _adsHeightChanged.Raise();
}

Rect SafeArea::GetScreenSafeAreaRelative(Vec2 size) const
{
    const Rect safe = Screen::SafeArea();
    const Vec2 banner(0, _usingAdsHeight ? _adsHeight : 0);
    const Vec2 scale = size / Screen::Size();
    // On a 1000 by 2000 screen, a safe area up to y 1900 and a 100 pixel banner give y 50 to 950
    // for a size of 500 by 1000.
    return Rect::FromCorners((safe.Min() + banner) * scale, safe.Max() * scale);
}

void SafeArea::OnEnable()
{
    _adsHeightChanged.Add(this, &SafeArea::MarkForLayout);
    RectTransform::Of(*this).Resized.Add(this, &SafeArea::MarkForLayout);
    // The banner may have changed while this was disabled and not subscribed.
    MarkForLayout();
}

void SafeArea::OnDisable()
{
    _adsHeightChanged.Remove(this, &SafeArea::MarkForLayout);
    RectTransform::Of(*this).Resized.Remove(this, &SafeArea::MarkForLayout);
}

void SafeArea::OnLateUpdate()
{
    if (!_updateRectThisFrame)
        return;
    const float scale = GetComponentInParent<Canvas>()->ScaleFactor();
    const float topInset = Screen::Size().y - Screen::SafeArea().Max().y;
    RectTransform& rect = RectTransform::Of(*this);
    // Dividing by the canvas scale turns pixels into canvas units: 100 pixels at scale 2 are 50.
    // The top offset is negative because it moves the edge down.
    rect.SetOffsets({rect.OffsetMin().x, _adsHeight / scale}, {rect.OffsetMax().x, -topInset / scale});
    // Cleared last, since the resize above has marked it again.
    _updateRectThisFrame = false;
    OnSafeAreaChanged.Raise();
}

} // namespace PlinkardTools::Menus::Utils
