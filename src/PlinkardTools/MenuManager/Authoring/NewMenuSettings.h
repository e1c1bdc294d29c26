#pragma once

#include "Engine/Scene/Asset.h"
#include "Engine/UI/CanvasScaler.h"
#include "PlinkardTools/MenuManager/Menu.h"

namespace PlinkardTools::Menus {

/// The canvas that an authoring tool gives a new menu template. Nothing reads it while the game runs.
class NewCanvasSettings final : public Asset {
public:
    enum class PhysicalUnit { Centimeters, Millimeters, Inches, Points, Picas };

    static constexpr std::string_view DefaultSettingsPath =
        "Assets/PlinkardTools/MenuManager/Templates/Settings/DefaultSettings.asset";

    static void Describe(TypeBuilder<NewCanvasSettings>& type);

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{946, 2048};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.75f;
    PhysicalUnit physicalUnit = PhysicalUnit::Points;
    float fallbackScreenDPI = 96;
    float defaultSpriteDPI = 96;
    float referencePixelsPerUnit = 100;
};

/// The rest of what such a tool asks for.
struct NewMenuSettings {
    static constexpr std::string_view DEFAULT_MENUS_PATH = "Assets/_Game/Menus";

    static void Describe(TypeBuilder<NewMenuSettings>& type);

    std::string Path{DEFAULT_MENUS_PATH};
    EMenuInstanceMode MenuInstanceMode = EMenuInstanceMode::Persistent;
    /// The UI's layer.
    int Layer = 5;
    bool CreateSafeArea = true;
    Ref<NewCanvasSettings> CanvasSettings;
};

} // namespace PlinkardTools::Menus
