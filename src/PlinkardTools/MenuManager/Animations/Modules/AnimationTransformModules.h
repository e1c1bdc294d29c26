#pragma once

#include "PlinkardTools/MenuManager/Animations/AnimationSettings.h"

// The modules that move, turn and scale an element. All of them follow a curve beyond 0 and 1.

namespace PlinkardTools::Menus::Animations {

/// Swells or squashes the element. It restores nothing: its curve is meant to come back to 0.
class AnimationBounceModule final : public AnimationModule {
public:
    enum class Direction { Uniform, Horizontal, Vertical, SquashHorizontal, SquashVertical };

    static void Describe(TypeBuilder<AnimationBounceModule>& type);

    void UpdateCallback(const AnimationInstance& instance, float ratio) const override;

    float amount = 0.1f;
    Direction direction = Direction::Uniform;
};

/// Scales the element between two sizes, either of which may be its own.
class AnimationScaleModule final : public AnimationModule {
public:
    static void Describe(TypeBuilder<AnimationScaleModule>& type);

    void RestoreToInitialState(const AnimationInstance& instance) const override;
    void UpdateCallback(const AnimationInstance& instance, float ratio) const override;

private:
    bool _useInitialScaleAsFrom = false;
    Vec3 _fromScale{1};
    bool _useInitialScaleAsTo = true;
    Vec3 _toScale{0};
};

/// Turns the element between two angles, in degrees. This replaces its rotation.
class AnimationSpinModule final : public AnimationModule {
public:
    enum class RotationAxis { X, Y, Z, Custom };

    static void Describe(TypeBuilder<AnimationSpinModule>& type);

    void RestoreToInitialState(const AnimationInstance& instance) const override;
    void UpdateCallback(const AnimationInstance& instance, float ratio) const override;

private:
    bool _useInitialSpinAsFrom = false;
    float _from = 0;
    bool _useInitialSpinAsTo = false;
    float _to = 5;
    RotationAxis _axis = RotationAxis::Z;
    Vec3 _customAxis = Axis::Forward;
};

/// Sways the element through a figure of eight.
class AnimationSwerveModule final : public AnimationModule {
public:
    static void Describe(TypeBuilder<AnimationSwerveModule>& type);

    void RestoreToInitialState(const AnimationInstance& instance) const override;
    void UpdateCallback(const AnimationInstance& instance, float ratio) const override;

private:
    float _horizontalAmplitude = 100;
    float _verticalAmplitude = 50;
    /// In whole figures.
    float _initialPhase = 0;
    /// Otherwise the figure is centred on the anchors.
    bool _fromInitialPosition = false;
};

/// Slides the element in to its place from one side, or out from it.
class AnimationTranslateModule final : public AnimationModule {
public:
    enum class Direction { Top, Bottom, Right, Left };

    static void Describe(TypeBuilder<AnimationTranslateModule>& type);

    void RestoreToInitialState(const AnimationInstance& instance) const override;
    void UpdateCallback(const AnimationInstance& instance, float ratio) const override;

private:
    Direction _direction = Direction::Top;
    AnimationSettings::AnimationDirection _type = AnimationSettings::AnimationDirection::In;
    /// Whether it travels `_offset`; otherwise twice its own size.
    bool _absolute = false;
    float _offset = 0;
};

} // namespace PlinkardTools::Menus::Animations
