/*
 * Describes the inspector's settings to the asset system and completes them after loading, when a
 * missing log receiver is taken from the environment.
 */
#include "PlinkardTools/MobileDebugger/Overlay/Settings.h"

#include "Engine/Core/System/Application.h"
#include "PlinkardTools/MobileDebugger/Console/MailVariables.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(Settings);

void Settings::Describe(TypeBuilder<Settings>& type)
{
    type.Field("LogReceiver", &Settings::LogReceiver);
    type.Field("HideButton", &Settings::HideButton);
    type.Field("HideFPS", &Settings::HideFPS);
    type.Field("FreezeTime", &Settings::FreezeTime);
    type.Field("FrontColor", &Settings::FrontColor);
    type.Field("BackColor", &Settings::BackColor);
    type.Field("DarkColor", &Settings::DarkColor);
    // With none, texts keep the default font.
    type.Field("BasicFont", &Settings::BasicFont).With(Optional{});
    type.Field("Size", &Settings::Size).With(Range{0.25, 1.25});
    // This range bounds the size before scaling. The size on screen is the product with `Size`, so
    // a header of 21 at 0.25 comes out at 5.25.
    type.Field("HeaderFontSize", &Settings::HeaderFontSize).With(FontSizes);
    type.Field("ParagraphFontSize", &Settings::ParagraphFontSize).With(FontSizes);
}

void Settings::OnLoaded()
{
    // A receiver named in the asset wins; the variable is read only when that is empty.
    if (LogReceiver.empty())
        LogReceiver = Application::EnvironmentVariable(MailVariables::Receiver);
}

} // namespace PlinkardTools::MobileDebugger
