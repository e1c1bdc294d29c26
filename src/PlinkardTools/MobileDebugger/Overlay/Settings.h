#pragma once

#include "Engine/UI/Text/Font.h"

namespace PlinkardTools::MobileDebugger {

/// How the inspector looks and behaves. What is changed in play is not saved.
class Settings final : public Asset {
public:
    /// In points: no glyph is taller than a screen.
    static constexpr Range FontSizes{1, 500};

    static void Describe(TypeBuilder<Settings>& type);

    float ScaledHeaderFontSize() const { return HeaderFontSize * Size; }
    float ScaledParagraphFontSize() const { return ParagraphFontSize * Size; }

    /// Who gets the log reports. When content names nobody, the environment does.
    std::string LogReceiver;
    /// The corner button of the closed overlay is invisible, but still works.
    bool HideButton = false;
    bool HideFPS = false;
    /// Time stands still while the overlay is open.
    bool FreezeTime = true;

    Color FrontColor;
    Color BackColor;
    Color DarkColor;

    Ref<Font> BasicFont;
    /// Scales the texts and the editors; meant to lie between 0.25 and 1.25.
    float Size = 0.75f;
    float HeaderFontSize = 21;
    float ParagraphFontSize = 12;

private:
    void OnLoaded() override;
};

} // namespace PlinkardTools::MobileDebugger
