/*
 * Moves, turns and scales an element by computing a whole value from the ratio, the settings and
 * the pose noted in the instance's initial state. No update builds on the value that the last one
 * wrote, so skipped or repeated ratios cause no drift. Modules that write the same property, such
 * as bounce and scale, replace each other's result, and the last to run wins. None of them
 * overrides AddToInstance, since the initial state already offers the pose they need.
 */
#include "PlinkardTools/MenuManager/Animations/Modules/AnimationTransformModules.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Menus::Animations {

namespace {

/// As a factor of the element's own scale; a negative one mirrors it.
constexpr Range Scales{-10, 10};
/// Degrees: ten turns either way.
constexpr Range SpinAngles{-3600, 3600};
/// A direction, whose length does not matter; with none, nothing turns.
constexpr Range Axes{-1, 1};

// The anchored position is written last, so it has the final say wherever both setters affect the
// same placement.
void RestorePosition(const AnimationInstance& instance)
{
    instance.Rt()->SetLocalPosition(instance.InitialState().LocalPosition());
    instance.Rt()->SetAnchoredPosition(instance.InitialState().AnchoredPosition());
}

} // namespace

REGISTER_TYPE(AnimationBounceModule);

void AnimationBounceModule::Describe(TypeBuilder<AnimationBounceModule>& type)
{
    type.Field("amount", &AnimationBounceModule::amount).With(Scales);
    type.Field("direction", &AnimationBounceModule::direction);
}

void AnimationBounceModule::UpdateCallback(const AnimationInstance& instance, float ratio) const
{
    // Indexed by Direction, so the entries must keep the enum's order. The two squashes shrink one
    // axis while the other grows: with an amount of 0.1 and a ratio of 0.5, SquashHorizontal takes
    // (1, 1, 1) to (1.05, 0.95, 1).
    static constexpr Vec3 GrowthByDirection[] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {1, -1, 0}, {-1, 1, 0}};
    const Vec3 growth = GrowthByDirection[static_cast<int>(direction)];
    instance.Rt()->SetLocalScale(instance.InitialState().LocalScale() + growth * amount * ratio);
}

REGISTER_TYPE(AnimationScaleModule);

void AnimationScaleModule::Describe(TypeBuilder<AnimationScaleModule>& type)
{
    type.Field("_useInitialScaleAsFrom", &AnimationScaleModule::_useInitialScaleAsFrom);
    type.Field("_fromScale", &AnimationScaleModule::_fromScale).With(Scales);
    type.Field("_useInitialScaleAsTo", &AnimationScaleModule::_useInitialScaleAsTo);
    type.Field("_toScale", &AnimationScaleModule::_toScale).With(Scales);
}

void AnimationScaleModule::RestoreToInitialState(const AnimationInstance& instance) const
{
    instance.Rt()->SetLocalScale(instance.InitialState().LocalScale());
}

void AnimationScaleModule::UpdateCallback(const AnimationInstance& instance, float ratio) const
{
    const Vec3 initial = instance.InitialState().LocalScale();
    const Vec3 from = _useInitialScaleAsFrom ? initial : _fromScale;
    const Vec3 to = _useInitialScaleAsTo ? initial : _toScale;
    // Left unclamped so that a curve can overshoot: from 0.5 to 1, a ratio of 1.2 gives 1.1.
    instance.Rt()->SetLocalScale(Math::LerpUnclamped(from, to, ratio));
}

REGISTER_TYPE(AnimationSpinModule);

void AnimationSpinModule::Describe(TypeBuilder<AnimationSpinModule>& type)
{
    type.Field("_useInitialSpinAsFrom", &AnimationSpinModule::_useInitialSpinAsFrom);
    type.Field("_from", &AnimationSpinModule::_from).With(SpinAngles);
    type.Field("_useInitialSpinAsTo", &AnimationSpinModule::_useInitialSpinAsTo);
    type.Field("_to", &AnimationSpinModule::_to).With(SpinAngles);
    type.Field("_axis", &AnimationSpinModule::_axis);
    type.Field("_customAxis", &AnimationSpinModule::_customAxis).With(Axes);
}

void AnimationSpinModule::RestoreToInitialState(const AnimationInstance& instance) const
{
    // Brings back the complete rotation, including any tilt about other axes that the updates
    // replaced.
    instance.Rt()->SetLocalRotation(instance.InitialState().LocalRotation());
}

void AnimationSpinModule::UpdateCallback(const AnimationInstance& instance, float ratio) const
{
    const float initial = ToEuler(instance.InitialState().LocalRotation()).z;
    const float from = _useInitialSpinAsFrom ? initial : _from;
    const float to = _useInitialSpinAsTo ? initial : _to;
    // Follows the order of RotationAxis, with the module's own axis last for Custom.
    const Vec3 axes[] = {Axis::Right, Axis::Up, Axis::Forward, _customAxis};
    // The angle is interpolated as a plain number before it becomes a rotation, so going from 0 to
    // 720 makes two full turns; blending the two end rotations would make none.
    instance.Rt()->SetLocalRotation(AngleAxis(Math::LerpUnclamped(from, to, ratio), axes[static_cast<int>(_axis)]));
}

REGISTER_TYPE(AnimationSwerveModule);

void AnimationSwerveModule::Describe(TypeBuilder<AnimationSwerveModule>& type)
{
    type.Field("_horizontalAmplitude", &AnimationSwerveModule::_horizontalAmplitude).With(Ranges::Position);
    type.Field("_verticalAmplitude", &AnimationSwerveModule::_verticalAmplitude).With(Ranges::Position);
    // Only where along the figure it starts.
    type.Field("_initialPhase", &AnimationSwerveModule::_initialPhase).With(Ranges::Free);
    type.Field("_fromInitialPosition", &AnimationSwerveModule::_fromInitialPosition);
}

void AnimationSwerveModule::RestoreToInitialState(const AnimationInstance& instance) const
{
    RestorePosition(instance);
}

void AnimationSwerveModule::UpdateCallback(const AnimationInstance& instance, float ratio) const
{
    // A ratio from 0 to 1 covers one whole figure and ends where it began, so a repeat shows no
    // jump.
    const float angle = 2 * Math::Pi * (_initialPhase + ratio);
    // The vertical part runs twice as fast, which crosses the path over itself. With the default
    // amplitudes and no phase, ratio 0 gives (100, 0), 0.125 gives about (70.7, 50) and 0.25 gives
    // the centre.
    const Vec2 sway{_horizontalAmplitude * std::cos(angle), _verticalAmplitude * std::sin(2 * angle)};
    const Vec2 centre = _fromInitialPosition ? instance.InitialState().AnchoredPosition() : Vec2(0);
    instance.Rt()->SetAnchoredPosition(centre + sway);
}

REGISTER_TYPE(AnimationTranslateModule);

void AnimationTranslateModule::Describe(TypeBuilder<AnimationTranslateModule>& type)
{
    type.Field("_direction", &AnimationTranslateModule::_direction);
    type.Field("_type", &AnimationTranslateModule::_type);
    type.Field("_absolute", &AnimationTranslateModule::_absolute);
    type.Field("_offset", &AnimationTranslateModule::_offset).With(Ranges::Position);
}

void AnimationTranslateModule::RestoreToInitialState(const AnimationInstance& instance) const
{
    RestorePosition(instance);
}

void AnimationTranslateModule::UpdateCallback(const AnimationInstance& instance, float ratio) const
{
    // Indexed by Direction, so a reordered enum needs these reordered too. The zero in each entry
    // cancels the distance along the other axis.
    static constexpr Vec2 Sides[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    const Vec2 distance = _absolute ? Vec2(_offset) : 2.0f * instance.Rt()->SizeDelta();
    const Vec2 away = Sides[static_cast<int>(_direction)] * distance;
    // In starts at the full distance and ends at none; Out does the reverse. For Top with a size
    // delta of (200, 100) and no absolute offset, the distance is 200, so In at ratio 0.75 is
    // still 50 away.
    const float howFarAway = _type == AnimationSettings::AnimationDirection::In ? 1 - ratio : ratio;
    instance.Rt()->SetAnchoredPosition(instance.InitialState().AnchoredPosition() + away * howFarAway);
}

} // namespace PlinkardTools::Menus::Animations
