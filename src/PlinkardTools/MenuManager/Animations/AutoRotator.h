#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace PlinkardTools::Menus::Animations {

/// Turns its object at a steady speed while it is enabled: a spinner, or the rays behind a reward.
class AutoRotator final : public Component {
public:
    enum class Modes { FixedTime, Time, UnscaledTime };

    static void Describe(TypeBuilder<AutoRotator>& type);

    void Play();
    void Stop() { _turn.Stop(); }
    bool IsRotating() const { return static_cast<bool>(_turn); }

private:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

    Routine Turn();

    Modes _mode = Modes::FixedTime;
    /// In the object's own space.
    Vec3 _axis = Axis::Forward;
    /// Degrees a second.
    float _angularSpeed = 60;
    bool _invert = false;
    RoutineHandle _turn;
};

} // namespace PlinkardTools::Menus::Animations
