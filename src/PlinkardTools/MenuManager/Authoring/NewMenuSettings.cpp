#include "PlinkardTools/MenuManager/Authoring/NewMenuSettings.h"

namespace PlinkardTools::Menus {

REGISTER_TYPE(NewCanvasSettings);

namespace {

// What the canvas scaler of a new menu would take.
constexpr Range ScaleFactors{0, 100, true};
constexpr Range Pixels{0, 10000, true};
constexpr Range DotsPerInch{0, 1000, true};
/// A layer's index.
constexpr Range Layers{0, 31};

} // namespace

void NewCanvasSettings::Describe(TypeBuilder<NewCanvasSettings>& type)
{
    type.Field("renderMode", &NewCanvasSettings::renderMode);
    type.Field("scaleMode", &NewCanvasSettings::scaleMode);
    type.Field("scaleFactor", &NewCanvasSettings::scaleFactor).With(ScaleFactors);
    type.Field("referenceResolution", &NewCanvasSettings::referenceResolution).With(Pixels);
    type.Field("screenMatchMode", &NewCanvasSettings::screenMatchMode);
    type.Field("matchWidthOrHeight", &NewCanvasSettings::matchWidthOrHeight).With(Ranges::Fraction);
    type.Field("physicalUnit", &NewCanvasSettings::physicalUnit);
    type.Field("fallbackScreenDPI", &NewCanvasSettings::fallbackScreenDPI).With(DotsPerInch);
    type.Field("defaultSpriteDPI", &NewCanvasSettings::defaultSpriteDPI).With(DotsPerInch);
    type.Field("referencePixelsPerUnit", &NewCanvasSettings::referencePixelsPerUnit).With(Pixels);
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
