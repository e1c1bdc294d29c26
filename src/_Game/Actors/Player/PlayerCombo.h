#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "_Game/Toolkit.h"

/// Counts the presses in a row that hit. Its multiplier raises the weapon's damage and shortens the next reload.
class PlayerCombo final : public Component {
public:
    static void Describe(TypeBuilder<PlayerCombo>& type);

    float Multiplier() const { return _gain * static_cast<float>(_count) + 1; }
    int Count() const { return _count; }
    bool Active() const { return _active; }
    float Gain() const { return _gain; }
    int Max() const { return _max; }

    /// One step, unless it is not active.
    void Up();
    void Reset();
    /// Plays the step's sound, pitched by the multiplier.
    void Sound();

    /// With the multiplier, after every step and reset, even one that changes nothing.
    Event<float> Changed;

private:
    Ref<AudioData> _comboAudio;
    bool _active = true;
    float _gain = 0.1f;
    int _max = 10;
    int _count = 0;
};
