#pragma once

#include "Engine/Core/Event.h"
#include "PlinkardTools/Core/DesignPatterns/SingletonAutoInitialize.h"

namespace PlinkardTools::Core::Helpers {

/// The shape and the physical size of the screen.
class Device final : public DesignPatterns::SingletonAutoInitialize<Device> {
public:
    /// In inches.
    static constexpr float minTabletDiagonal = 6.5f;
    static constexpr float inchToCm = 2.54f;
    /// Stands in for the density of a screen that reports none.
    static constexpr float fallbackDpi = 160;

    /// Width over height.
    static float Ratio() { return _ratio; }

    /// The share of the display's own resolution that the game is drawn at.
    static float ResolutionDownScale();
    static float ResolutionDpi();
    static float PxPerCm() { return ResolutionDpi() / inchToCm; }
    /// The engine has no quality setting that lowers the density further.
    static float FixedTargetDpi() { return ResolutionDpi(); }

    /// In pixels.
    static float DeviceDiagonal();
    static bool IsTablet() { return DeviceDiagonal() / ResolutionDpi() > minTabletDiagonal; }
    static bool IsPhone() { return !IsTablet(); }

    static inline Event<> OnRatioChanged;

private:
    void OnCreate() override;
    void OnUpdate() override;

    static inline float _ratio = 0;
};

} // namespace PlinkardTools::Core::Helpers
