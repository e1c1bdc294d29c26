/*
 * Hands a character's limbs over from animation to physics and back, pushes single limbs and
 * scales their motion. Setup collects the limbs from the child rigidbodies, and SetActive switches
 * them together. The slow motion factor is shared: it scales the limbs' velocities and later
 * impulses too.
 */
#include "_Game/Actors/Avatars/RagdollAvatar.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tween/Tweens.h"
#include "_Game/Boot/Utilities/Utilities.h"

REGISTER_TYPE(RagdollAvatar);

void RagdollAvatar::Limb::Describe(TypeBuilder<Limb>& type)
{
    type.Field("Name", &Limb::Name);
    type.Field("Rigidbody", &Limb::Rigidbody).With(Optional{});
    type.Field("Collider", &Limb::Collider).With(Optional{});
}

void RagdollAvatar::Describe(TypeBuilder<RagdollAvatar>& type)
{
    type.Field("Limbs", &RagdollAvatar::Limbs).With(Optional{});
}

void RagdollAvatar::OnCreate()
{
    Setup();
    // Needs the limbs that Setup has just gathered.
    SetActive(false);
}

void RagdollAvatar::Setup()
{
    // Replaces any list that was filled in beforehand, and keeps a second call from doubling the
    // limbs.
    Limbs.clear();
    for (const Ref<Rigidbody> body : GetComponentsInChildren<Rigidbody>())
        Limbs.push_back({body->Name(), body, body->GetComponent<Collider>()});
}

const RagdollAvatar::Limb* RagdollAvatar::TryGetLimb(std::string_view limbName) const
{
    const auto limb = std::ranges::find(Limbs, limbName, &Limb::Name);
    // An empty name finds nothing, even where a limb has none. The pointer goes into Limbs, so it
    // is invalid after another Setup.
    return limbName.empty() || limb == Limbs.end() ? nullptr : &*limb;
}

void RagdollAvatar::SetActive(bool active)
{
    for (const Limb& limb : Limbs) {
        // A kinematic body follows its transform and ignores forces, so it is the opposite of
        // `active`.
        if (limb.Rigidbody)
            limb.Rigidbody->SetKinematic(!active);
        if (limb.Collider)
            limb.Collider->SetEnabled(active);
    }
    _isRagdollActive = active;
}

void RagdollAvatar::SlowMotion(float factor, float duration)
{
    if (!Implemented())
        return;
    // An earlier tween would go on writing its own factor over this one.
    _slowMotionTweener.Kill();
    if (duration > 0)
        _slowMotionTweener =
            Tweens::Value(this, _currentSlowMotionFactor, factor, duration, &RagdollAvatar::SetSlowMotionFactor);
    else
        SetSlowMotionFactor(factor);
}

void RagdollAvatar::SetSlowMotionFactor(float factor)
{
    _currentSlowMotionFactor = factor;
    ApplySlowMotion();
}

void RagdollAvatar::ApplySlowMotion()
{
    for (const Limb& limb : Limbs) {
        if (const Ref<Rigidbody> body = limb.Rigidbody) {
            body->SetVelocity(body->Velocity() * _currentSlowMotionFactor);
            body->SetAngularVelocity(body->AngularVelocity() * _currentSlowMotionFactor);
        }
    }
}

void RagdollAvatar::AddForceToLimb(const Limb& limb, Vec3 force)
{
    // The push slows with the rest: at a factor of 0.5, an impulse of 10 arrives as 5.
    if (Implemented() && _isRagdollActive && limb.Rigidbody)
        limb.Rigidbody->AddImpulse(force * _currentSlowMotionFactor);
}

void RagdollAvatar::AddForceToLimb(int limbIndex, Vec3 force)
{
    // An index outside the list is ignored, as is an unknown name below.
    if (Utilities::Inside(limbIndex, Limbs))
        AddForceToLimb(Limbs[limbIndex], force);
}

void RagdollAvatar::AddForceToLimb(std::string_view limbName, Vec3 force)
{
    if (const Limb* limb = TryGetLimb(limbName))
        AddForceToLimb(*limb, force);
}
