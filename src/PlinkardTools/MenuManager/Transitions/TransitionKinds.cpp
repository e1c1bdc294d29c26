/*
 * Turns elapsed seconds into alpha, position and scale for a menu's body. The kinds that pose work
 * everything out from the time they are given, through `Progress`, and keep nothing between
 * frames, so a start or end pose is the same call with a time of minus or plus infinity. `Wait`
 * and `Animator` do not pose the body: they hand the manager a routine that only waits and calls
 * back. The `Describe` methods register the fields, with ranges for durations, delays and ends.
 */
#include "PlinkardTools/MenuManager/Transitions/TransitionKinds.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/MenuManager.h"

namespace PlinkardTools::Menus::Transitions {

namespace {

/// In seconds. A menu that is coming or going takes no touch, and what follows it waits for it, so a longer one looks
/// to the player like a game that has hung.
constexpr Range Times{0, 10};
/// In sizes of the body for a move, which is far off the screen, and as a factor for a scale.
constexpr Range VectorEnds{-10, 10};

// Maps a time to a share of the way: 0 before the start and 1 from the end on, whatever the curve
// says there. For a duration of 0.5, a time of 0.2 gives 0.4, or the curve's value at 0.4. The two
// checks also keep infinite times, and a duration of 0, away from the division.
float Progress(float time, float duration, const Curve& curve)
{
    if (time < 0)
        return 0;
    if (time >= duration)
        return 1;
    return curve.IsEmpty() ? time / duration : curve.Evaluate(time / duration);
}

// Being in sizes, the same values suit a body of any size: (0, -1) on one of 800 by 600 gives (0,
// -600).
void Place(Body& body, Vec2 positionInSizes)
{
    RectTransform& rect = body.GetRectTransform();
    rect.SetAnchoredPosition(positionInSizes * rect.Size());
}

// Takes its arguments by value, as it can outlive the `Play` call that starts it.
Routine Waiting(float duration, Action callback)
{
    co_await Seconds{duration};
    if (callback)
        callback();
}

} // namespace

REGISTER_TYPE(Wait);
REGISTER_TYPE(Animator);
REGISTER_TYPE(Fade);
REGISTER_TYPE(Move);
REGISTER_TYPE(Scale);
REGISTER_TYPE(MoveAndFade);
REGISTER_TYPE(Pop);

void Wait::Describe(TypeBuilder<Wait>& type)
{
    type.Field("duration", &Wait::_duration).With(Times);
}

void Wait::Play(Menu& menu, Action callback) const
{
    MenuManager::Instance()->PlayTransition(menu, Waiting(_duration, std::move(callback)));
}

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Base<Wait>();
    type.Field("parameterType", &Animator::_parameterType);
    type.Field("parameterName", &Animator::_parameterName);
    // Only the animator's own transitions compare them.
    type.Field("parameterValueFloat", &Animator::_parameterValueFloat).With(Ranges::Free);
    type.Field("parameterValueInt", &Animator::_parameterValueInt).With(Ranges::Free);
    type.Field("parameterValueBool", &Animator::_parameterValueBool);
}

void Animator::Play(Menu& menu, Action callback) const
{
    // The leading `::` picks the engine's component, as the bare name here means this transition.
    if (const auto animator = menu.GetComponentInChildren<::Animator>()) {
        switch (_parameterType) {
        case ParameterTypes::Float: animator->SetFloat(_parameterName, _parameterValueFloat); break;
        case ParameterTypes::Int: animator->SetInt(_parameterName, _parameterValueInt); break;
        case ParameterTypes::Bool: animator->SetBool(_parameterName, _parameterValueBool); break;
        case ParameterTypes::Trigger: animator->SetTrigger(_parameterName); break;
        }
    }
    // Nothing here listens to the animator, so `duration` has to cover its animation. A menu with
    // no animator still waits and calls back.
    Wait::Play(menu, std::move(callback));
}

void Fade::Describe(TypeBuilder<Fade>& type)
{
    type.Field("_duration", &Fade::_duration).With(Times);
    type.Field("_fromAlpha", &Fade::_fromAlpha).With(Ranges::Fraction);
    type.Field("_toAlpha", &Fade::_toAlpha).With(Ranges::Fraction);
    type.Field("_curve", &Fade::_curve);
}

void Fade::Pose(Body& body, float time) const
{
    body.GetCanvasGroup().SetAlpha(Math::Lerp(_fromAlpha, _toAlpha, Progress(time, _duration, _curve)));
}

template <class Vector>
void VectorTransition<Vector>::Describe(TypeBuilder<VectorTransition>& type)
{
    type.Field("_duration", &VectorTransition::_duration).With(Times);
    type.Field("_curve", &VectorTransition::_curve);
    type.Field("_from", &VectorTransition::_from).With(VectorEnds);
    type.Field("_to", &VectorTransition::_to).With(VectorEnds);
}

template <class Vector>
Vector VectorTransition<Vector>::ValueAt(float time) const
{
    // Unclamped, so that a curve may overshoot: from 0 to 2, a curve value of 1.1 gives 2.2.
    return Math::LerpUnclamped(_from, _to, Progress(time, _duration, _curve));
}

// The template's bodies are in this source file, so a vector type used from other files needs its
// line here.
template class VectorTransition<Vec2>;
template class VectorTransition<Vec3>;

void Move::Pose(Body& body, float time) const
{
    Place(body, ValueAt(time));
}

void Scale::Pose(Body& body, float time) const
{
    body.GetTransform().SetLocalScale(ValueAt(time));
}

void FadeProperties::Describe(TypeBuilder<FadeProperties>& type)
{
    type.Field("FromAlpha", &FadeProperties::FromAlpha).With(Ranges::Fraction);
    type.Field("ToAlpha", &FadeProperties::ToAlpha).With(Ranges::Fraction);
    type.Field("FadeDelay", &FadeProperties::FadeDelay).With(Times);
    type.Field("FadeDuration", &FadeProperties::FadeDuration).With(Times);
    type.Field("FadeCurve", &FadeProperties::FadeCurve);
}

float FadeProperties::AlphaAt(float time) const
{
    // Time before the delay comes out negative, which holds `FromAlpha`. With a delay of 0.2, a
    // duration of 0.4, no curve and alpha from 0 to 1, a time of 0.3 gives 0.25.
    return Math::Lerp(FromAlpha, ToAlpha, Progress(time - FadeDelay, FadeDuration, FadeCurve));
}

void MoveAndFade::MoveFadeProperties::Describe(TypeBuilder<MoveFadeProperties>& type)
{
    type.Base<FadeProperties>();
    type.Field("MoveDelay", &MoveFadeProperties::MoveDelay).With(Times);
    type.Field("MoveDuration", &MoveFadeProperties::MoveDuration).With(Times);
    type.Field("MoveCurve", &MoveFadeProperties::MoveCurve);
    type.Field("FromPosition", &MoveFadeProperties::FromPosition).With(VectorEnds);
    type.Field("ToPosition", &MoveFadeProperties::ToPosition).With(VectorEnds);
}

void MoveAndFade::Describe(TypeBuilder<MoveAndFade>& type)
{
    type.Field("_moveFadeProperties", &MoveAndFade::_moveFadeProperties);
}

// Move and fade read the same clock but each takes off its own delay, so one can start or finish
// before the other.
void MoveAndFade::Pose(Body& body, float time) const
{
    const MoveFadeProperties& tracks = _moveFadeProperties;
    const float progress = Progress(time - tracks.MoveDelay, tracks.MoveDuration, tracks.MoveCurve);
    Place(body, Math::LerpUnclamped(tracks.FromPosition, tracks.ToPosition, progress));
    body.GetCanvasGroup().SetAlpha(tracks.AlphaAt(time));
}

void Pop::PopProperties::Describe(TypeBuilder<PopProperties>& type)
{
    type.Base<FadeProperties>();
    type.Field("ScaleDelay", &PopProperties::ScaleDelay).With(Times);
    type.Field("ScaleDuration", &PopProperties::ScaleDuration).With(Times);
    type.Field("ScaleCurve", &PopProperties::ScaleCurve);
    type.Field("FromScale", &PopProperties::FromScale).With(VectorEnds);
    type.Field("ToScale", &PopProperties::ToScale).With(VectorEnds);
}

void Pop::Describe(TypeBuilder<Pop>& type)
{
    type.Field("_popProperties", &Pop::_popProperties);
}

void Pop::Pose(Body& body, float time) const
{
    const PopProperties& tracks = _popProperties;
    const float progress = Progress(time - tracks.ScaleDelay, tracks.ScaleDuration, tracks.ScaleCurve);
    // The curve can swing the scale past `ToScale` on the way, but once its duration is over
    // progress is exactly 1, so it rests at `ToScale`.
    body.GetTransform().SetLocalScale(Math::LerpUnclamped(tracks.FromScale, tracks.ToScale, progress));
    body.GetCanvasGroup().SetAlpha(tracks.AlphaAt(time));
}

} // namespace PlinkardTools::Menus::Transitions
