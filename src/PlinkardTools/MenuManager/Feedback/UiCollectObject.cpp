/*
 * Flies one icon from where it stands to a target that may move or vanish on the way. MoveTo
 * replaces any flight under way; on landing, Fly runs MoveEnd, then the landing callback, then the
 * event.
 */
#include "PlinkardTools/MenuManager/Feedback/UiCollectObject.h"

#include "Engine/Engine.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

namespace PlinkardTools::Menus::Animations {

REGISTER_TYPE(UiCollectObject);

void UiCollectObject::MoveTo(Ref<Transform> to, Ref<UiCollectData> uiCollectData, Landed onEnd, Vec2 sizeDelta)
{
    _flight.Stop();
    _flight = AnimationService::Play(Fly(to, uiCollectData, std::move(onEnd), std::min(sizeDelta.x, sizeDelta.y)));
}

void UiCollectObject::SetOverrideSprite(Ref<Sprite> sprite)
{
    if (const Ref<UIImage> image = GetComponentInChildren<UIImage>())
        image->SetSprite(sprite);
    else
        Log::Error("Unable to find an Image component on UiCollectObject named {}!", Name());
}

Routine UiCollectObject::Fly(Ref<Transform> to, Ref<UiCollectData> data, Landed onEnd, float shiftUnit)
{
    Transform& icon = GetTransform();
    const Vec3 start = icon.Position();
    // On a 1920 by 1080 canvas the unit is 1080, so a roll of 0.5 shifts the icon by 540 where the
    // curve reaches 1.
    const float sideways = shiftUnit * data->RollHorizontalShift();
    const float upward = shiftUnit * data->RollVerticalShift();
    Vec3 end = to->Position();

    // A duration of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < data->Duration(); elapsed += Time::UnscaledDelta()) {
        const float t = elapsed / data->Duration();
        // Set afresh from the path each frame, so the shift added next does not accumulate.
        icon.SetPosition(Math::LerpUnclamped(start, end, data->MoveCurve().Evaluate(t)));
        icon.SetLocalPosition(icon.LocalPosition() + Vec3(sideways * data->HorizontalShiftCurve().Evaluate(t),
                                                          upward * data->VerticalShiftCurve().Evaluate(t), 0));
        co_await NextFrame{};
        if (to)
            end = to->Position();
    }

    icon.SetPosition(end);
    // Copied because the callback may replace or clear the member while it runs.
    if (const Action moveEnd = MoveEnd)
        moveEnd();
    if (onEnd)
        onEnd(*this);
    DestinationReached.Raise();
}

} // namespace PlinkardTools::Menus::Animations
