/*
 * Flies an item to a collecter that touches its trigger, then hands it over and removes it. The
 * trigger callbacks choose `_currentCollecter`, the active one in reach, and keep inactive ones
 * waiting in `_collecters`. `Fly` copies the choice to `_collecter`, its target, and runs the
 * optional bump and the approach before `Collect`. `Initialize` must come before a flight, which
 * needs its curve, and a static count shared by all collectibles limits how many are animated at
 * once.
 */
#include "PlinkardTools/Vault/Collectibles/Collectible.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "PlinkardTools/Vault/VaultSpawner.h"

namespace PlinkardTools::Vault {

namespace {

ICollecter* AsCollecter(Ref<Component> component)
{
    return dynamic_cast<ICollecter*>(component.Get());
}

bool IsActiveCollecter(Ref<Component> component)
{
    // Anything not null passed here must be a collecter, as the cast is not checked. Callers pass
    // only what `CollecterOn` found.
    return component && AsCollecter(component)->Active();
}

Ref<Component> CollecterOn(const Collider& collider)
{
    for (const auto& component : collider.GetSceneObject().Components()) {
        if (AsCollecter(*component))
            return *component;
    }
    return {};
}

} // namespace

/// One of the limited places in the air. As a local of the flight, it is given back however that ends.
class Collectible::FlightPlace {
public:
    FlightPlace() { ++_activeAnimationCount; }
    // A copy would give back a place that it never took, as only the default constructor counts
    // up.
    FlightPlace(const FlightPlace&) = delete;
    ~FlightPlace() { --_activeAnimationCount; }
};

REGISTER_TYPE(Collectible);

void Collectible::Describe(TypeBuilder<Collectible>& type)
{
    type.Field("CollectMode", &Collectible::CollectMode);
    type.Field("_radius", &Collectible::_radius).With(Ranges::Distance);
    type.Field("_trajectoryDuration", &Collectible::_trajectoryDuration).With(Ranges::Duration);
    type.Field("_animPercentageThreshold", &Collectible::_animPercentageThreshold).With(Ranges::Fraction);
    type.Field("_addScaleDown", &Collectible::_addScaleDown);
    type.Field("_bumpLocalOffset", &Collectible::_bumpLocalOffset).With(Ranges::Position);
    type.Field("_bumpDuration", &Collectible::_bumpDuration).With(Ranges::Duration);
    type.Field("_addRotationForBump", &Collectible::_addRotationForBump);
    // A collectible may go without a look of its own.
    type.Field("_visuals", &Collectible::_visuals).With(Optional{});
}

SphereCollider& Collectible::GetCollider()
{
    if (!_collider)
        _collider = GetOrAddComponent<SphereCollider>();
    _collider->SetTrigger(true);
    _collider->SetRadius(_radius);
    return *_collider;
}

void Collectible::Initialize()
{
    GetCollider();
    _lerpCurve = Curve::EaseInOut();
}

// A null original just removes the present look. The global `Destroy` has to be named in full,
// because the member of that name hides it.
void Collectible::CreateVisuals(Ref<SceneObject> original)
{
    ::Destroy(std::exchange(_visuals, original ? Instantiate(original, GetTransform()) : Ref<SceneObject>()));
}

void Collectible::SetVisuals(Ref<SceneObject> visuals)
{
    // Passing the look it already has must not destroy it; it is only put back in place, with its
    // scale kept.
    if (visuals != _visuals)
        ::Destroy(std::exchange(_visuals, visuals));
    if (!visuals)
        return;
    Transform& transform = visuals->GetTransform();
    transform.SetParent(GetTransform());
    transform.SetLocalPose({}, {}, transform.LocalScale());
}

void Collectible::TryMoveToCurrentCollecter()
{
    if (!_currentCollecter)
        return;
    // Stops the old flight before the new one starts, so that two never move the item together.
    _flight.Stop();
    _flight = StartRoutine(Fly());
}

void Collectible::Collect()
{
    // `OnTriggerEnter` reads this handle to tell whether a flight is under way, so it is cleared
    // once the flight is over.
    _flight = {};
    // Asks for the collecter in reach now, not the flight's target. With none active, the item is
    // removed and nobody is told. Both calls come before `Destroy`, since `OnDisable` clears the
    // subscribers.
    if (IsActiveCollecter(_currentCollecter)) {
        ICollecter& collecter = *AsCollecter(_currentCollecter);
        collecter.OnCollect(*this);
        Collected.Raise(collecter, *this);
    }
    Destroy();
}

void Collectible::Destroy()
{
    VaultSpawner::Remove(GetSceneObject());
}

void Collectible::OnEnable()
{
    // An earlier flight may have shrunk it.
    GetTransform().SetLocalScale(Vec3(1));
}

void Collectible::OnDisable()
{
    Collected.Clear();
    StopStackMoveTween();
    // It hears of no exit now, and may next come out of its pool somewhere else.
    _currentCollecter = {};
    _collecters.clear();
}

void Collectible::OnTriggerEnter(Collider& other)
{
    const Ref<Component> collecter = CollecterOn(other);
    if (!collecter)
        return;
    // A newly arrived active collecter replaces the current one, and a flight towards another
    // starts again towards it. An inactive one waits for `OnTriggerStay` to find it active.
    if (IsActiveCollecter(collecter))
        _currentCollecter = collecter;
    else
        _collecters.push_back(collecter);
    // A bump can take it out of reach. Starting over as it comes back, it would hop there for ever.
    if (!_flight || _collecter != _currentCollecter)
        TryMoveToCurrentCollecter();
}

void Collectible::OnTriggerStay(Collider& /*other*/)
{
    if (_currentCollecter)
        return;
    if (const auto ready = std::ranges::find_if(_collecters, IsActiveCollecter); ready != _collecters.end()) {
        // Copied out before the erase, which invalidates the iterator.
        _currentCollecter = *ready;
        _collecters.erase(ready);
        TryMoveToCurrentCollecter();
    }
}

void Collectible::OnTriggerExit(Collider& other)
{
    const Ref<Component> collecter = CollecterOn(other);
    // `_collecter` is left alone, so a flight under way still heads for its target.
    if (collecter == _currentCollecter)
        _currentCollecter = {};
    else
        std::erase(_collecters, collecter);
}

Routine Collectible::Fly()
{
    // In instant mode, or with every place taken, the item is collected without any animation. The
    // place is given back at the end of this block, before `Collect`.
    if (CollectMode != Mode::Instant && _activeAnimationCount < MAX_COLLECTIBLE_ANIMATION_COUNT) {
        const FlightPlace place;
        _collecter = _currentCollecter;
        const Vec3 position = AsCollecter(_collecter)->Position();
        if (CollectMode == Mode::Bump)
            co_await BumpAwayFrom(position);
        co_await MoveToCollecter(position);
    }
    Collect();
}

Routine Collectible::BumpAwayFrom(Vec3 point)
{
    Transform& transform = GetTransform();
    const Vec3 start = transform.Position();
    const Vec3 startEuler = transform.EulerAngles();
    // Flattened, so height plays no part: from (0, 0, 0) to (3, 2, 4) gives (0.6, 0, 0.8), and
    // `side` is the level direction at right angles to it.
    const Vec3 away = Normalized((start - point) * Vec3(1, 0, 1));
    const Vec3 side = glm::cross(Axis::Up, away);

    // A draw of 0.5 gives a rise of 1.25 and a swerve of 0; the swerve's sign picks the side.
    const float rise = 0.5f + 1.5f * _randomComputer.NextFloat();
    const float swerve = 1 - 2 * _randomComputer.NextFloat();
    Vec3 euler = RANDOM_EULER_RANGE;
    for (int axis = 0; axis < 3; ++axis)
        euler[axis] *= _randomComputer.NextFloat();
    const Vec3 top =
        start + away * _bumpLocalOffset.z + Axis::Up * _bumpLocalOffset.y * rise + side * swerve * _bumpLocalOffset.x;

    for (float time = 0; time < _bumpDuration; time += Time::Delta()) {
        const float progress = _lerpCurve.Evaluate(time / _bumpDuration);
        transform.SetPosition(Math::Lerp(start, top, progress));
        if (_addRotationForBump)
            transform.SetEulerAngles(Math::Lerp(startEuler, euler, progress));
        co_await NextFrame{};
    }
    // The loop stops short of the full duration, so the end point is set here. With a duration of
    // 0 the item goes straight there.
    transform.SetPosition(top);
}

Routine Collectible::MoveToCollecter(Vec3 lastSeen)
{
    Transform& transform = GetTransform();
    const Vec3 start = transform.Position();
    const Vec3 startScale = transform.LocalScale();
    for (float time = 0; time < _trajectoryDuration; time += Time::Delta()) {
        // The end point follows a moving collecter; if that is gone, the flight finishes at the
        // last position seen.
        if (_collecter)
            lastSeen = AsCollecter(_collecter)->Position();
        const float progress = _lerpCurve.Evaluate(time / _trajectoryDuration);
        transform.SetPosition(Math::Lerp(start, lastSeen, progress));
        if (_addScaleDown)
            transform.SetLocalScale(Math::Lerp(startScale, Vec3(SCALE_DOWN), progress));
        co_await NextFrame{};
        // Tested after the wait, so the step just made lasts a frame. The threshold applies to
        // eased progress, not to time: at 0.8 the flight ends after the first step beyond 80
        // percent of the way.
        if (progress > _animPercentageThreshold)
            break;
    }
}

} // namespace PlinkardTools::Vault
