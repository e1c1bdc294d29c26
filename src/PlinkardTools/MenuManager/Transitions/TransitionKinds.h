#pragma once

// In all of these an empty curve is a straight line, a position is in sizes of the body from its place of rest, and
// a curve may carry position and scale past their ends, but not alpha.

#include "Engine/Core/Math/Curve.h"
#include "PlinkardTools/MenuManager/Transitions/Transition.h"

namespace PlinkardTools::Menus::Transitions {

/// Only waits, in scaled time and for a frame at least, while something else animates the menu.
class Wait : public Transition {
public:
    static void Describe(TypeBuilder<Wait>& type);

    void Play(Menu& menu, Action callback) const override;

private:
    float _duration = 0.25f;
};

/// Sets a parameter of the first animator in the menu, if it has one, and waits. Content gives this class's full
/// name, since the short one is the engine's animator.
class Animator final : public Wait {
public:
    enum class ParameterTypes { Float, Int, Bool, Trigger };

    static void Describe(TypeBuilder<Animator>& type);

    void Play(Menu& menu, Action callback) const override;

private:
    ParameterTypes _parameterType = ParameterTypes::Trigger;
    std::string _parameterName;
    float _parameterValueFloat = 0;
    int _parameterValueInt = 0;
    bool _parameterValueBool = true;
};

class Fade final : public BodyTransition {
public:
    static void Describe(TypeBuilder<Fade>& type);

private:
    float Duration() const override { return _duration; }
    void Pose(Body& body, float time) const override;

    float _duration = 0.25f;
    float _fromAlpha = 0;
    float _toAlpha = 1;
    Curve _curve;
};

/// What `Move` and `Scale` share: one vector, from a value to another.
template <class Vector>
class VectorTransition : public BodyTransition {
public:
    static void Describe(TypeBuilder<VectorTransition>& type);

protected:
    Vector ValueAt(float time) const;

private:
    float Duration() const final { return _duration; }

    float _duration = 0.25f;
    Curve _curve;
    Vector _from;
    Vector _to;
};

class Move final : public VectorTransition<Vec2> {
    void Pose(Body& body, float time) const override;
};

class Scale final : public VectorTransition<Vec3> {
    void Pose(Body& body, float time) const override;
};

/// The fade that `MoveAndFade` and `Pop` play beside their other track.
struct FadeProperties {
    static void Describe(TypeBuilder<FadeProperties>& type);

    float AlphaAt(float time) const;

    float FromAlpha = 0;
    float ToAlpha = 1;
    float FadeDelay = 0;
    float FadeDuration = 0.25f;
    Curve FadeCurve;
};

class MoveAndFade final : public BodyTransition {
public:
    struct MoveFadeProperties : FadeProperties {
        static void Describe(TypeBuilder<MoveFadeProperties>& type);

        float TotalDuration() const { return std::max(FadeDelay + FadeDuration, MoveDelay + MoveDuration); }

        float MoveDelay = 0;
        float MoveDuration = 0.25f;
        Curve MoveCurve;
        Vec2 FromPosition;
        Vec2 ToPosition;
    };

    static void Describe(TypeBuilder<MoveAndFade>& type);

private:
    float Duration() const override { return _moveFadeProperties.TotalDuration(); }
    void Pose(Body& body, float time) const override;

    MoveFadeProperties _moveFadeProperties;
};

class Pop final : public BodyTransition {
public:
    struct PopProperties : FadeProperties {
        static void Describe(TypeBuilder<PopProperties>& type);

        float TotalDuration() const { return std::max(FadeDelay + FadeDuration, ScaleDelay + ScaleDuration); }

        float ScaleDelay = 0;
        float ScaleDuration = 0.25f;
        Curve ScaleCurve;
        Vec3 FromScale;
        Vec3 ToScale{1};
    };

    static void Describe(TypeBuilder<Pop>& type);

private:
    float Duration() const override { return _popProperties.TotalDuration(); }
    void Pose(Body& body, float time) const override;

    PopProperties _popProperties;
};

} // namespace PlinkardTools::Menus::Transitions
