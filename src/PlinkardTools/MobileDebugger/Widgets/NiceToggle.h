#pragma once

#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"

namespace PlinkardTools::MobileDebugger {

/// A switch whose knob slides along its track, with a label on the side that the knob leaves free.
class NiceToggle final : public Component {
public:
    /// How it looks when on, or when off.
    struct StateSettings {
        static void Describe(TypeBuilder<StateSettings>& type);

        std::string text;
        Color textColor = Color::White;
        Color backColor = Color::White;
    };

    static void Describe(TypeBuilder<NiceToggle>& type);

    /// Sets it without raising `pressed`.
    void Initialize(bool value);
    void Press();
    bool GetValue() const { return _value; }

    /// Sets the label for the present value.
    void Refresh();
    /// Takes the colours and the knob's place at once.
    void Teleport();

    Event<bool> pressed;

private:
    void OnUpdate() override;

    const StateSettings& State() const { return _value ? _trueSet : _falseSet; }
    float KnobTarget() const;
    void PlaceKnob(float x);

    Ref<RectTransform> _knob;
    Ref<UIImage> _track;
    Ref<Text> _text;
    StateSettings _trueSet;
    StateSettings _falseSet;
    bool _instant = false;
    /// How far the knob goes beyond the end of the track.
    float _offset = 20;

    bool _value = false;
    float _animatedX = 0;
};

} // namespace PlinkardTools::MobileDebugger
