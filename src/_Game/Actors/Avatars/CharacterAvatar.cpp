/*
 * Translates requests for actions into animator parameters, triggers and state jumps, and swaps
 * clips in a controller copy of its own. Setup makes the copy, and RandAnimations then fills its
 * slots. The timed actions share one path: FitClip measures the slot's replacement clip and sets
 * "Multiplier", then Fire sets the trigger and, when asked, jumps straight to the state. Outline
 * and body colours go through two property blocks that live as long as the avatar.
 */
#include "_Game/Actors/Avatars/CharacterAvatar.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorOverrideController.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Tween/Tweens.h"
#include "_Game/Boot/Utilities/Utilities.h"

REGISTER_TYPE(CharacterAvatar);

void CharacterAvatar::Describe(TypeBuilder<CharacterAvatar>& type)
{
    // Required because Setup and the actions use it without a check. The optional references below
    // are tested before use.
    type.Field("_animator", &CharacterAvatar::_animator).With(Required{});
    type.Field("_defaultMaterial", &CharacterAvatar::_defaultMaterial).With(Optional{});
    type.Field("_deathMaterial", &CharacterAvatar::_deathMaterial).With(Optional{});
    type.Field("_outline", &CharacterAvatar::_outline).With(Optional{});
    type.Field("_renderers", &CharacterAvatar::_renderers).With(Optional{});
    type.Field("_outlineColorParam", &CharacterAvatar::_outlineColorParam);
    type.Field("_bodyColorParam", &CharacterAvatar::_bodyColorParam);
    type.Field("_headSocket", &CharacterAvatar::_headSocket).With(Optional{});
    type.Field("_bodySocket", &CharacterAvatar::_bodySocket).With(Optional{});
    type.Field("_rightHandSocket", &CharacterAvatar::_rightHandSocket).With(Optional{});
    type.Field("_leftHandSocket", &CharacterAvatar::_leftHandSocket).With(Optional{});
    type.Field("_backSocket", &CharacterAvatar::_backSocket).With(Optional{});
    type.Field("_deathName", &CharacterAvatar::_deathName);
    type.Field("_walkName", &CharacterAvatar::_walkName);
    type.Field("_reloadName", &CharacterAvatar::_reloadName);
    type.Field("_attackName", &CharacterAvatar::_attackName);
    type.Field("_spawnName", &CharacterAvatar::_spawnName);
    type.Field("_spawnAnimations", &CharacterAvatar::_spawnAnimations).With(Optional{});
    type.Field("_walkAnimations", &CharacterAvatar::_walkAnimations).With(Optional{});
    type.Field("_attackAnimations", &CharacterAvatar::_attackAnimations).With(Optional{});
    type.Field("_deathAnimations", &CharacterAvatar::_deathAnimations).With(Optional{});
}

void CharacterAvatar::Setup()
{
    // The copy has to exist before the draw, which writes into _overrider.
    SetAnimator(_animator->Controller());
    RandAnimations();
}

void CharacterAvatar::OnDestroy()
{
    Destroy(_overrider);
}

void CharacterAvatar::Reset()
{
    _animator->SetSpeed(1);
    // A trigger that no transition has used up yet would otherwise start its action after the
    // reset.
    for (const std::string_view trigger : {"Hit", "Attack", "Death", "Stand"})
        _animator->ResetTrigger(trigger);
    RandAnimations();
}

void CharacterAvatar::SetAnimator(Ref<AnimatorController> controller)
{
    // An empty controller leaves the present one running, so a caller may pass on an optional one
    // unchecked.
    if (!controller)
        return;
    const auto shared = controller.As<AnimatorOverrideController>();
    if (!shared) {
        _animator->SetController(controller);
        return;
    }

    // Clip swaps write into the controller. With a copy over the same base, they stay out of the
    // one that was passed in.
    const auto own = AnimatorOverrideController::Over(shared->Base());
    own->ApplyOverrides(shared->Overrides());
    _animator->SetController(own);
    // The old copy goes last. If the animator's present controller is passed in, `shared` is that
    // old copy, so its overrides must be read and the animator moved on before it is destroyed.
    Destroy(std::exchange(_overrider, own));
}

void CharacterAvatar::RandAnimations()
{
    // An empty list keeps whatever clip the slot has, and no warning is logged for it.
    const auto draw = [this](std::string_view slot, const std::vector<Ref<AnimationClip>>& clips) {
        if (!clips.empty())
            SwitchAnimation(_overrider, slot, Utilities::Rand(clips));
    };
    draw(_deathName, _deathAnimations);
    draw(_spawnName, _spawnAnimations);
    draw(_attackName, _attackAnimations);
    draw(_walkName, _walkAnimations);
}

// A missing argument is logged as an error and a slot that the controller lacks as a warning. In
// all four cases nothing is swapped and the caller goes on.
void CharacterAvatar::SwitchAnimation(Ref<AnimatorOverrideController> overrideController,
                                      std::string_view animationName, Ref<AnimationClip> newClip)
{
    if (!overrideController)
        Log::Error("AnimatorOverrideController is null.");
    else if (animationName.empty())
        Log::Error("Animation name is null or empty.");
    else if (!newClip)
        Log::Error("New AnimationClip for '{}' is null.", animationName);
    else if (!overrideController->SetOverride(animationName, newClip))
        Log::Warning("Animation '{}' not found in the AnimatorOverrideController.", animationName);
}

bool CharacterAvatar::HasOverrideAnimation(std::string_view originName) const
{
    const auto controller = _animator->Controller().As<AnimatorOverrideController>();
    const auto pair = controller ? controller->FindOverride(originName) : std::nullopt;
    // A slot can be listed without a replacement, in which case the state machine plays its own
    // clip, so finding the pair is not enough.
    return pair && pair->replacement;
}

// The result can be empty without a warning: the slot exists, but nothing overrides it. Warnings
// are kept for an animator without an override controller and for an unknown slot.
Ref<AnimationClip> CharacterAvatar::GetClip(std::string_view originName, bool original) const
{
    const auto controller = _animator->Controller().As<AnimatorOverrideController>();
    if (!controller) {
        Log::Warning("Animator does not have an override controller.");
        return {};
    }
    const auto pair = controller->FindOverride(originName);
    if (!pair) {
        Log::Warning("Clip with name '{}' not found in the override controller.", originName);
        return {};
    }
    return original ? pair->original : pair->replacement;
}

void CharacterAvatar::Reload(float duration, bool instant)
{
    // HasOverrideAnimation asks quietly first. FitClip alone would log a warning through GetClip
    // for a character that has no such slot.
    if (HasOverrideAnimation(_reloadName) && FitClip(_reloadName, duration))
        Fire("Reload", "Base Layer.Reloading", instant);
}

void CharacterAvatar::Death(float duration, bool instant)
{
    FitClip(_deathName, duration);
    Fire("Death", "Base Layer.Dying", instant);
}

void CharacterAvatar::Stand(float duration, bool instant)
{
    FitClip(_spawnName, duration);
    Fire("Stand", "Base Layer.Standing", instant);
}

void CharacterAvatar::Attack(float duration, bool instant)
{
    // With no clip to measure, the multiplier of an earlier action would still apply, so it goes
    // back to 1.
    if (!FitClip(_attackName, duration))
        SetMultiplier(1);
    Fire("Attack", "Base Layer.Attack", instant);
}

bool CharacterAvatar::FitClip(std::string_view slot, float duration)
{
    // A clip that is given no time at all is over within a frame.
    constexpr float ShortestDuration = 0.001f;

    const auto clip = GetClip(slot, false);
    // A 2 second clip with 0.5 seconds to play gets 4. A 1 second clip with 3 seconds would get a
    // third, which is raised to 1, so it plays at normal speed and ends early. A duration of 0
    // counts as 0.001 and avoids a division by zero.
    if (clip)
        SetMultiplier(std::max(clip->Length() / std::max(duration, ShortestDuration), 1.0f));
    return static_cast<bool>(clip);
}

// `state` matters only with `instant`; otherwise the state machine's own transition on `trigger`
// leads there.
void CharacterAvatar::Fire(std::string_view trigger, std::string_view state, bool instant)
{
    _animator->SetTrigger(trigger);
    if (instant)
        JumpTo(state);
}

void CharacterAvatar::JumpTo(std::string_view state)
{
    _animator->Play(state);
    // A step of no time applies the new state now, so the old pose is not shown until the next
    // update.
    _animator->Update(0);
}

void CharacterAvatar::Move(bool move, bool instant)
{
    _animator->SetBool("Move", move);
    if (instant)
        JumpTo("Base Layer.Moving");
}

void CharacterAvatar::Hit()
{
    _animator->SetTrigger("Hit");
}

void CharacterAvatar::Wait()
{
    _animator->Play("Base Layer.Waiting");
}

void CharacterAvatar::SetMultiplier(float multiplier)
{
    _animator->SetFloat("Multiplier", multiplier);
}

void CharacterAvatar::SetOffset(float offset)
{
    _animator->SetFloat("Offset", offset);
}

void CharacterAvatar::SetAnimatorActive(bool active)
{
    _animator->SetEnabled(active);
}

void CharacterAvatar::SetAnimatorSpeed(float speed)
{
    _animator->SetSpeed(speed);
}

void CharacterAvatar::SetAnimatorSpeed(float speed, float duration)
{
    // Two tweens on the same speed would overwrite each other's values, so the former one ends
    // first.
    _speedTween.Kill();
    _speedTween =
        Tweens::Property<&Animator::Speed, &Animator::SetSpeed>(_animator, speed, duration).SetEase(Ease::Linear);
}

void CharacterAvatar::SetAnimatorLayerWeight(int index, float weight)
{
    if (_animator && index >= 0 && index < _animator->LayerCount())
        _animator->SetLayerWeight(index, weight);
}

void CharacterAvatar::SetOutline(bool active, std::optional<Color> color)
{
    if (!_outline)
        return;
    _outline->GetSceneObject().SetActive(active);
    // Without a colour the outline keeps the last one it was given, which is still in the block.
    if (color && !_outlineColorParam.empty()) {
        _outlinePropertyBlock.SetColor(_outlineColorParam, *color);
        _outline->SetPropertyBlock(_outlinePropertyBlock);
    }
}

void CharacterAvatar::SetColor(Color color)
{
    if (_bodyColorParam.empty())
        return;
    _bodyPropertyBlock.SetColor(_bodyColorParam, color);
    // All the renderers share one block, so the body takes the colour as a whole. Empty entries in
    // the list are allowed.
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer)
            renderer->SetPropertyBlock(_bodyPropertyBlock);
    }
}

void CharacterAvatar::SetMaterial(Ref<Material> material)
{
    // SetDefaultMaterial and SetDeathMaterial rely on this: where their optional material is not
    // assigned, the model keeps the one it wears.
    if (!material)
        return;
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer)
            renderer->SetMaterial(material);
    }
}

// Names must match exactly, case included. A known name whose socket is not assigned gives the
// same empty result as an unknown one, and so Equip's warning mentions both.
Ref<Transform> CharacterAvatar::TryGetSocket(std::string_view socketName) const
{
    const std::pair<std::string_view, Ref<Transform>> sockets[] = {
        {"Head", _headSocket}, {"RightHand", _rightHandSocket}, {"LeftHand", _leftHandSocket},
        {"Back", _backSocket}, {"Body", _bodySocket},
    };
    for (const auto& [name, socket] : sockets) {
        if (name == socketName)
            return socket;
    }
    return {};
}

void CharacterAvatar::Equip(Transform& item, std::string_view socketName)
{
    const auto socket = TryGetSocket(socketName);
    if (!socket) {
        Log::Warning("Socket '{}' not found or not assigned.", socketName);
        return;
    }
    // The parent comes first, because the local position and rotation count from it. Zeroed
    // before, they would refer to the old parent and the item would not sit on the socket. Its
    // scale is left alone.
    item.SetParent(socket);
    item.SetLocalPosition({});
    item.SetLocalRotation({});
}
