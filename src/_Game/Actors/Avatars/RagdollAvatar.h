#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

class Collider;
class Rigidbody;

/// Switches the rigid bodies on and under its object between following the animation and falling freely.
class RagdollAvatar final : public Component {
public:
    struct Limb {
        static void Describe(TypeBuilder<Limb>& type);

        std::string Name;
        Ref<::Rigidbody> Rigidbody;
        Ref<::Collider> Collider;
    };

    static void Describe(TypeBuilder<RagdollAvatar>& type);

    /// Finds the limbs anew.
    void Setup();
    bool Implemented() const { return !Limbs.empty(); }
    const Limb* TryGetLimb(std::string_view limbName) const;

    void SetActive(bool active);

    /// The factor is applied at every step on the way to it, so the slowing compounds.
    void SlowMotion(float factor, float duration);
    /// Multiplies every limb's velocities by the present factor.
    void ApplySlowMotion();

    /// An impulse, scaled by the slow-motion factor. Only while the ragdoll is active.
    void AddForceToLimb(const Limb& limb, Vec3 force);
    void AddForceToLimb(int limbIndex, Vec3 force);
    void AddForceToLimb(std::string_view limbName, Vec3 force);

    std::vector<Limb> Limbs;

private:
    void OnCreate() override;
    void SetSlowMotionFactor(float factor);

    bool _isRagdollActive = false;
    float _currentSlowMotionFactor = 1;
    Tween _slowMotionTweener;
};
