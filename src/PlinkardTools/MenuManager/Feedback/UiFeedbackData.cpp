#include "PlinkardTools/MenuManager/Feedback/UiFeedbackData.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Menus::Animations {

REGISTER_TYPE(UiFeedbackData);

namespace {

/// In real seconds. Feedback is short-lived: each one that is showing holds an object of the pool.
constexpr Range Lives{0, 10};
/// Canvas units a second.
constexpr Range Speeds{-10000, 10000};

} // namespace

void UiFeedbackData::Describe(TypeBuilder<UiFeedbackData>& type)
{
    type.Field("Prefab", &UiFeedbackData::Prefab).With(Required{});
    type.Field("Velocity", &UiFeedbackData::Velocity).With(Speeds);
    type.Field("MoveCurve", &UiFeedbackData::MoveCurve);
    type.Field("Duration", &UiFeedbackData::Duration).With(Lives);
    type.Field("FadeOutDuration", &UiFeedbackData::FadeOutDuration).With(Lives);
    type.Field("MaxFollowSpeed", &UiFeedbackData::MaxFollowSpeed).With(Range{0, Speeds.max});
    type.Field("FollowInScreen", &UiFeedbackData::FollowInScreen);
}

Vec2 UiFeedbackData::DriftAt(float elapsed) const
{
    const float age = Math::InverseLerp(0, Duration, elapsed);
    return Velocity * Duration * (HasMoveCurve() ? MoveCurve.Evaluate(age) : age);
}

float UiFeedbackData::AlphaAt(float elapsed) const
{
    const float fadeStart = std::max(Duration - FadeOutDuration, 0.0f);
    return 1 - Math::InverseLerp(fadeStart, fadeStart + FadeOutDuration, elapsed);
}

} // namespace PlinkardTools::Menus::Animations
