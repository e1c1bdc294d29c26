/*
 * Asks the frame rate helper for its text at each update and puts it in the text component, which
 * must be assigned.
 */
#include "PlinkardTools/MobileDebugger/Widgets/FrameRateText.h"

#include "Engine/Engine.h"
#include "PlinkardTools/Core/Helpers/FPS.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(FrameRateText);

void FrameRateText::Describe(TypeBuilder<FrameRateText>& type)
{
    type.Field("Text", &FrameRateText::_text).With(Required{});
}

void FrameRateText::OnUpdate()
{
    _text->SetText(Core::Helpers::FPS::GetFPSToTstring());
}

} // namespace PlinkardTools::MobileDebugger
