#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Curve.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "PlinkardTools/Vault/Collectibles/ICollecter.h"
#include "PlinkardTools/Vault/Collectibles/XorShift.h"

class SphereCollider;

namespace PlinkardTools::Vault {

/// Something to pick up. When an active collecter is inside its trigger it flies there, is collected and goes.
class Collectible : public Component, public ContactListener {
public:
    enum class Mode {
        Instant,
        Lerp,
        /// Hops away from the collecter first.
        Bump,
    };

    /// The scale at which a shrinking flight ends.
    static constexpr float SCALE_DOWN = 0.35f;
    static constexpr Vec3 RANDOM_EULER_RANGE{360, 360, 360};
    /// While so many fly, any other is collected at once.
    static constexpr int MAX_COLLECTIBLE_ANIMATION_COUNT = 25;

    static void Describe(TypeBuilder<Collectible>& type);

    /// Its trigger, added if there is none.
    SphereCollider& GetCollider();
    virtual void Initialize();

    /// These two destroy the visuals that it has. With nothing given, it is left with none.
    void CreateVisuals(Ref<SceneObject> original);
    void SetVisuals(Ref<SceneObject> visuals);
    virtual bool TrySetColor(Color /*color*/) { return false; }

    /// Starts the flight, or starts it again.
    void TryMoveToCurrentCollecter();
    /// Tells the current collecter, if it is active, and goes in any case.
    virtual void Collect();
    virtual void Destroy();
    void StopStackMoveTween() { std::exchange(MovingToStackTween, {}).Complete(); }

    Mode CollectMode = Mode::Instant;
    /// Completed when the collectible is disabled.
    Tween MovingToStackTween;
    /// Loses its listeners when the collectible is disabled.
    Event<ICollecter&, Collectible&> Collected;

protected:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    class FlightPlace;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine Fly();
    Routine BumpAwayFrom(Vec3 point);
    Routine MoveToCollecter(Vec3 lastSeen);

    float _radius = 1;
    float _trajectoryDuration = 0.8f;
    /// The eased progress past which it has arrived.
    float _animPercentageThreshold = 0.9f;
    Curve _lerpCurve;
    bool _addScaleDown = true;
    /// Sideways, up, and away from the collecter.
    Vec3 _bumpLocalOffset{0, 0.5f, 1};
    float _bumpDuration = 0.5f;
    bool _addRotationForBump = true;
    Ref<SceneObject> _visuals;

    Ref<SphereCollider> _collider;
    Ref<Component> _currentCollecter;
    /// Those inside the trigger that were not active when they entered.
    std::vector<Ref<Component>> _collecters;
    RoutineHandle _flight;
    /// The one that the flight set out for.
    Ref<Component> _collecter;

    static inline XorShift _randomComputer;
    static inline int _activeAnimationCount = 0;
};

} // namespace PlinkardTools::Vault
