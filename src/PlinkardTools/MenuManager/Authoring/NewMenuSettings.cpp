#include "PlinkardTools/MenuManager/Authoring/NewMenuSettings.h"

namespace PlinkardTools::Menus {

REGISTER_TYPE(NewCanvasSettings);

void NewCanvasSettings::Describe(TypeBuilder<NewCanvasSettings>& type)
{
    type.Field("renderMode", &NewCanvasSettings::renderMode);
    type.Field("scaleMode", &NewCanvasSettings::scaleMode);
    type.Field("scaleFactor", &NewCanvasSettings::scaleFactor);
    type.Field("referenceResolution", &NewCanvasSettings::referenceResolution);
    type.Field("screenMatchMode", &NewCanvasSettings::screenMatchMode);
    type.Field("matchWidthOrHeight", &NewCanvasSettings::matchWidthOrHeight);
    type.Field("physicalUnit", &NewCanvasSettings::physicalUnit);
    type.Field("fallbackScreenDPI", &NewCanvasSettings::fallbackScreenDPI);
    type.Field("defaultSpriteDPI", &NewCanvasSettings::defaultSpriteDPI);
    type.Field("referencePixelsPerUnit", &NewCanvasSettings::referencePixelsPerUnit);
}

void NewMenuSettings::Describe(TypeBuilder<NewMenuSettings>& type)
{
    type.Field("Path", &NewMenuSettings::Path);
    type.Field("MenuInstanceMode", &NewMenuSettings::MenuInstanceMode);
    type.Field("Layer", &NewMenuSettings::Layer);
    type.Field("CreateSafeArea", &NewMenuSettings::CreateSafeArea);
    type.Field("CanvasSettings", &NewMenuSettings::CanvasSettings);
}

} // namespace PlinkardTools::Menus
