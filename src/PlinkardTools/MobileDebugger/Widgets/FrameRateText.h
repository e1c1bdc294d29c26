#pragma once

#include "Engine/UI/Text/Text.h"

namespace PlinkardTools::MobileDebugger {

/// Shows the frames per second in a text.
class FrameRateText final : public Component {
public:
    static void Describe(TypeBuilder<FrameRateText>& type);

private:
    void OnUpdate() override;

    Ref<Text> _text;
};

} // namespace PlinkardTools::MobileDebugger
