#pragma once

#include "Engine/UI/RectTransform.h"

namespace PlinkardTools::Menus::Utils {

/// On a rectangle that fills its canvas, keeps it below the screen's notch and above the advert banner.
class SafeArea final : public Component {
public:
    static void Describe(TypeBuilder<SafeArea>& type);

    /// In screen pixels; 0 for no banner. The areas follow late in the frame.
    static void AdsHeightChanged(float adsHeight);

    /// The screen's safe area, on a surface of that size which stands for the whole screen.
    Rect GetScreenSafeAreaRelative(Vec2 size) const;

    /// Once for each area that has been laid out.
    static inline Event<> OnSafeAreaChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void MarkForLayout() { _updateRectThisFrame = true; }

    static inline Event<> _adsHeightChanged;
    static inline float _adsHeight = 0;

    /// Whether `GetScreenSafeAreaRelative` leaves out the banner.
    bool _usingAdsHeight = true;
    bool _updateRectThisFrame = false;
};

} // namespace PlinkardTools::Menus::Utils
