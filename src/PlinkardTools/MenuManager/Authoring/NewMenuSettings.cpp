#include "PlinkardTools/MenuManager/Authoring/NewMenuSettings.h"

namespace PlinkardTools::Menus {

REGISTER_TYPE(NewCanvasSettings);

namespace {

// What the canvas scaler of a new menu would take.
constexpr Range PixelsPerUnit{1, 10000};
/// Dots an inch of a screen or a sprite, which sizes in physical units are divided by.
constexpr Range DotsPerInch{1, 1000};
/// A layer's index.
constexpr Range Layers{0, 31};

} // namespace

void NewCanvasSettings::Describe(TypeBuilder<NewCanvasSettings>& type)
{
    type.Field("renderMode", &NewCanvasSettings::renderMode);
    type.Field("scaleMode", &NewCanvasSettings::scaleMode);
    type.Field("scaleFactor", &NewCanvasSettings::scaleFactor).With(CanvasScaler::ScaleFactors);
    type.Field("referenceResolution", &NewCanvasSettings::referenceResolution).With(CanvasScaler::Resolutions);
    type.Field("screenMatchMode", &NewCanvasSettings::screenMatchMode);
    type.Field("matchWidthOrHeight", &NewCanvasSettings::matchWidthOrHeight).With(Ranges::Fraction);
    type.Field("physicalUnit", &NewCanvasSettings::physicalUnit);
    type.Field("fallbackScreenDPI", &NewCanvasSettings::fallbackScreenDPI).With(DotsPerInch);
    type.Field("defaultSpriteDPI", &NewCanvasSettings::defaultSpriteDPI).With(DotsPerInch);
    type.Field("referencePixelsPerUnit", &NewCanvasSettings::referencePixelsPerUnit).With(PixelsPerUnit);
}

void NewMenuSettings::Describe(TypeBuilder<NewMenuSettings>& type)
{
    type.Field("Path", &NewMenuSettings::Path);
    type.Field("MenuInstanceMode", &NewMenuSettings::MenuInstanceMode);
    type.Field("Layer", &NewMenuSettings::Layer).With(Layers);
    type.Field("CreateSafeArea", &NewMenuSettings::CreateSafeArea);
    type.Field("CanvasSettings", &NewMenuSettings::CanvasSettings).With(Optional{});
}

} // namespace PlinkardTools::Menus
