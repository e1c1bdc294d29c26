#pragma once

#include "Engine/UI/UIImage.h"
#include "PlinkardTools/MobileDebugger/Editors/Agent.h"

namespace PlinkardTools::MobileDebugger {

/// Edits a number with a button that adds a step and one that takes it away. An integer moves by the rounded step.
class CounterAgent final : public Agent {
public:
    static void Describe(TypeBuilder<CounterAgent>& type);

    using Agent::Load;
    void Load(float step);
    void ApplySettings(const Settings& settings) override;

private:
    void OnCreate() override;
    void Tick() override;

    void Add(float amount);
    void ShowValue() { _currentText->SetText(TextOf(GetValue())); }

    Ref<UIImage> _backwardImage;
    Ref<UIImage> _forwardImage;
    Ref<Button> _backwardButton;
    Ref<Button> _forwardButton;
    Ref<Text> _backwardText;
    Ref<Text> _forwardText;
    Ref<Text> _currentText;

    float _step = 0;
};

} // namespace PlinkardTools::MobileDebugger
