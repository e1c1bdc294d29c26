/*
 * Writes the product name and version, parted by a space, into a text once, when the component
 * starts.
 */
#include "_Game/Hud/Widgets/VersionText.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Engine.h"
#include "Engine/UI/Text/Text.h"

REGISTER_TYPE(VersionText);

void VersionText::Describe(TypeBuilder<VersionText>& type)
{
    type.Field("_text", &VersionText::_text).With(Required{});
}

void VersionText::OnStart()
{
    _text->SetText(Application::ProductName() + " " + Application::Version());
}
