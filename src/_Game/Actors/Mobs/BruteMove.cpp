/*
 * Makes each move a single tween, a fixed crouch and then a jump, and aborts the one before.
 * Pausing and resuming act on that tween, so a jump can hang in the air and go on later.
 */
#include "_Game/Actors/Mobs/BruteMove.h"

#include "Engine/Engine.h"
#include "Engine/Tween/Tweens.h"

REGISTER_TYPE(BruteMove);

namespace {

constexpr float CrouchSeconds = 0.5f;
/// In metres: higher, the boss leaves the camera's view.
constexpr double HighestJump = 10;

} // namespace

void BruteMove::Describe(TypeBuilder<BruteMove>& type)
{
    type.Base<PawnMove>();
    type.Field("_jumpForce", &BruteMove::_jumpForce).With(Range{0, HighestJump});
}

void BruteMove::MoveWithSpeed(Vec3 position, float speed, Arrival then)
{
    // Grounds the boss before the distance is measured, so the height of a broken-off jump does
    // not lengthen the next. Then 12 metres at a speed of 6 make a flight of 2 seconds.
    AbortJump();
    MoveWithDuration(position, glm::distance(GetTransform().Position(), position) / speed, std::move(then));
}

void BruteMove::MoveWithDuration(Vec3 position, float duration, Arrival then)
{
    AbortJump();
    _jumpTween = TweenSequence(this)
                     .AppendInterval(CrouchSeconds)
                     .Append(Tweens::Jump(GetTransform(), position, _jumpForce, 1, duration))
                     .OnComplete(this, [position, then = std::move(then)] {
                         if (then)
                             then(position);
                     });
    Began.Raise(position);
    Stopped.Raise(position);
}

void BruteMove::AbortJump()
{
    // Killed first, or the tween would move the body off the ground again.
    _jumpTween.Kill();
    const Vec3 position = GetTransform().Position();
    GetTransform().SetPosition({position.x, 0, position.z});
}

void BruteMove::PauseMoving()
{
    _isMoving = false;
    _jumpTween.Pause();
}

void BruteMove::ResumeMoving()
{
    _isMoving = true;
    _jumpTween.Play();
}

void BruteMove::LookAt(Vec3 target, float duration, Action then)
{
    TurnTowards(target, duration, std::move(then));
}
