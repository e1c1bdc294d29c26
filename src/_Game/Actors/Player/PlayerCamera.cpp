/*
 * Controls what the virtual camera follows and how much it shows. The setters store their own part
 * of the size and then tween the lens to the new total, so no owner overwrites another's part. A
 * highlight is a coroutine that moves a helper transform between two points while the base size
 * changes beside it.
 */
#include "_Game/Actors/Player/PlayerCamera.h"

#include "Engine/Engine.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/VirtualCamera/CameraNoise.h"
#include "Engine/VirtualCamera/VirtualCamera.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "_Game/Toolkit.h"

REGISTER_TYPE(PlayerCamera);

namespace {

/// The base size during a highlight, and from then on.
constexpr float HighlightSize = 8;
constexpr float SizeAfterHighlight = 10;
constexpr float PanSeconds = 1;
/// Half the height of the view, in metres. Smaller, a weapon's zoom could turn it inside out; larger, nothing can be
/// made out.
constexpr Range CameraSizes{5, 100};

} // namespace

void PlayerCamera::Describe(TypeBuilder<PlayerCamera>& type)
{
    type.Base<ManagedCamera>();
    type.Field("_virtualCamera", &PlayerCamera::_virtualCamera).With(Required{});
    type.Field("_size", &PlayerCamera::_size).With(CameraSizes);
    type.Field("_transitionDuration", &PlayerCamera::_transitionDuration).With(Ranges::Duration);
}

void PlayerCamera::OnCreate()
{
    ManagedCamera::OnCreate();
    _panTarget = SceneObject::Create("panTarget")->GetTransform();
}

void PlayerCamera::OnDestroy()
{
    ManagedCamera::OnDestroy();
    // The pan target is a scene object of its own, created in `OnCreate`, so it does not go away
    // with this one. It may already be gone by now.
    if (_panTarget)
        Destroy(_panTarget->GetSceneObject());
    // The routine is run by `CoroutineService` and uses this camera's members, so it has to end
    // with the camera.
    _highlightRoutine.Stop();
}

void PlayerCamera::Activate()
{
    GetSceneObject().SetActive(true);
}

void PlayerCamera::Deactivate()
{
    ManagedCamera::Deactivate();
    // The lens stops wherever it is, while the stored parts keep their values. The next change of
    // size carries on from there.
    _sizeTween.Kill();
    GetSceneObject().SetActive(false);
}

void PlayerCamera::Focus(Ref<Transform> target)
{
    _virtualCamera->follow = target;
    _virtualCamera->lookAt = target;
}

void PlayerCamera::Focus(Vec3 position)
{
    // The virtual camera follows transforms, so a point is followed by placing the pan target on
    // it.
    _panTarget->SetPosition(position);
    Focus(_panTarget);
}

void PlayerCamera::SetBaseSize(float size, float duration)
{
    _size = size;
    TweenToTotalSize(duration);
}

void PlayerCamera::SetSizeChange(float sizeChange, float duration)
{
    _change = sizeChange;
    TweenToTotalSize(duration);
}

void PlayerCamera::SetArenaModifier(float modifier, float duration)
{
    _arenaModifier = modifier;
    TweenToTotalSize(duration);
}

void PlayerCamera::ResetSize(float duration)
{
    // With a base of 10, a change of 2 and a factor of 1.5, the total goes from (10 + 2) * 1.5 =
    // 18 back to 10.
    _change = 0;
    _arenaModifier = 1;
    TweenToTotalSize(duration);
}

void PlayerCamera::TweenToTotalSize(float duration)
{
    _sizeTween.Kill();
    // Starting from the lens and not from the previous total keeps the view from jumping when one
    // zoom cuts into another.
    _sizeTween = Tweens::Value(this, _virtualCamera->lens.orthographicSize, TotalSize(),
                               duration < 0 ? _transitionDuration : duration,
                               [this](float size) { _virtualCamera->lens.orthographicSize = size; });
}

void PlayerCamera::Shake(float amplitude, float frequency, float duration)
{
    const auto noise = _virtualCamera->GetComponent<CameraNoise>();
    if (!noise)
        return;
    noise->amplitudeGain = amplitude;
    noise->frequencyGain = frequency;
    // The amplitude dies away over `duration` while the frequency holds; the frequency is cleared
    // once the tween completes.
    Tweens::Value(noise.Get(), amplitude, 0, duration, [noise](float gain) {
        noise->amplitudeGain = gain;
    }).OnComplete(noise.Get(), [noise] { noise->frequencyGain = 0; });
}

void PlayerCamera::Highlight(Ref<Transform> transform, float duration, Action onTarget, Action then)
{
    _highlightRoutine.Stop();
    // Both positions are taken now, as points. A target that moves during the highlight is not
    // tracked, and the camera returns to where the followed object stood at the start.
    _highlightRoutine = CoroutineService::Start(HighlightRoutine(
        _virtualCamera->follow->Position(), transform->Position(), duration, std::move(onTarget), std::move(then)));
}

Routine PlayerCamera::HighlightRoutine(Vec3 start, Vec3 target, float duration, Action onTarget, Action then)
{
    // The zoom runs beside the pan and is not waited for. With the default of 0.5 seconds it is
    // done halfway through the pan of 1 second.
    SetBaseSize(HighlightSize, _transitionDuration);
    co_await Pan(start, target);
    if (onTarget)
        onTarget();
    co_await Seconds{duration};

    SetBaseSize(SizeAfterHighlight, _transitionDuration);
    co_await Pan(target, start);
    if (then)
        then();
}

Routine PlayerCamera::Pan(Vec3 from, Vec3 to)
{
    for (float elapsed = 0; elapsed < PanSeconds;) {
        // A quarter of a second in, the focus is a quarter of the way along. The first step
        // already replaces the followed transform with the pan target.
        Focus(glm::mix(from, to, elapsed / PanSeconds));
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
}
