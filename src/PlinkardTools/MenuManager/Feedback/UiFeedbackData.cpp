#include "PlinkardTools/MenuManager/Feedback/UiFeedbackData.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Menus::Animations {

REGISTER_TYPE(UiFeedbackData);

void UiFeedbackData::Describe(TypeBuilder<UiFeedbackData>& type)
{
    type.Field("Prefab", &UiFeedbackData::Prefab);
    type.Field("Velocity", &UiFeedbackData::Velocity);
    type.Field("MoveCurve", &UiFeedbackData::MoveCurve);
    type.Field("Duration", &UiFeedbackData::Duration);
    type.Field("FadeOutDuration", &UiFeedbackData::FadeOutDuration);
    type.Field("MaxFollowSpeed", &UiFeedbackData::MaxFollowSpeed);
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
