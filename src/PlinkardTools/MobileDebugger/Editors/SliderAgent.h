/*
 * Ties a slider to a number, with handlers that write its moves and a per-frame step that reads
 * the field back while the handle is free.
 */
#pragma once

#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/MobileDebugger/Editors/Agent.h"

namespace PlinkardTools::MobileDebugger {

/// Edits a number within a range, and follows the field while no finger holds it.
class SliderAgent final : public Agent {
public:
    static void Describe(TypeBuilder<SliderAgent>& type);

    using Agent::Load;
    // Sets the ends as well. The plain `Load`, which this overload would otherwise hide, leaves
    // them as they are.
    void Load(float min, float max);
    void ApplySettings(const Settings& settings) override;

private:
    void OnCreate() override;
    void Tick() override;

    void OnPointerDown() { _pointed = true; }
    void OnPointerUp() { _pointed = false; }
    void OnMoved(float position);
    void FollowField();

    Ref<Text> _currentText;
    Ref<Text> _minText;
    Ref<Text> _maxText;
    Ref<Slider> _slider;
    Ref<UIImage> _handle;
    Ref<UIImage> _bar;

    // The numbers at positions 0 and 1 of the slider.
    float _min = 0;
    float _max = 0;
    // True from `Grabbed` to `Released`; `Tick` does not follow the field meanwhile.
    bool _pointed = false;
};

} // namespace PlinkardTools::MobileDebugger
