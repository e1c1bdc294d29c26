#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Graphics/Meshes/PropertyBlock.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"

class AnimationClip;
class Animator;
class AnimatorController;
class AnimatorOverrideController;
class Renderer;

/// The visible model of a character. It turns what the game asks for, such as "attack within this time", into its
/// animator's parameters and states, and swaps clips in an override controller that is this character's alone.
///
/// A clip's *slot* is the name of the state machine's own clip that it stands in for.
class CharacterAvatar : public Component {
public:
    static void Describe(TypeBuilder<CharacterAvatar>& type);

    /// Takes its own copy of the animator's controller and draws its clips. The create hook does this.
    void Setup();
    /// Normal speed, no pending triggers and a new draw of clips.
    void Reset();

    /// Of an override controller, it runs a copy.
    void SetAnimator(Ref<AnimatorController> controller);
    /// Draws a death, a spawn, an attack and a walk from its lists.
    void RandAnimations();
    static void SwitchAnimation(Ref<AnimatorOverrideController> overrideController, std::string_view animationName,
                                Ref<AnimationClip> newClip);
    bool HasOverrideAnimation(std::string_view originName) const;
    /// The slot's own clip, or the one that overrides it, if any.
    Ref<AnimationClip> GetClip(std::string_view originName, bool original) const;

    // These speed the slot's override clip up if it would outlast `duration`. With `instant` there is no cross-fade.

    /// Does nothing without an override clip.
    void Reload(float duration, bool instant);
    void Death(float duration, bool instant);
    void Stand(float duration, bool instant);
    virtual void Attack(float duration, bool instant);

    /// With `instant` it jumps to the moving state, even to stop.
    void Move(bool move, bool instant);
    void Hit();
    void Wait();
    void SetMultiplier(float multiplier);
    /// How far into their cycle its loops start, so that a crowd is out of step.
    void SetOffset(float offset);

    virtual void Pause() { SetAnimatorActive(false); }
    virtual void Resume() { SetAnimatorActive(true); }
    void SetAnimatorActive(bool active);
    void SetAnimatorSpeed(float speed);
    void SetAnimatorSpeed(float speed, float duration);
    /// Ignores a layer that the animator lacks.
    void SetAnimatorLayerWeight(int index, float weight);

    void SetOutline(bool active, std::optional<Color> color = {});
    void SetColor(Color color);
    void SetMaterial(Ref<Material> material);
    void SetDefaultMaterial() { SetMaterial(_defaultMaterial); }
    void SetDeathMaterial() { SetMaterial(_deathMaterial); }

    /// "Head", "Body", "RightHand", "LeftHand" or "Back"; empty when it has none of that name.
    Ref<Transform> TryGetSocket(std::string_view socketName) const;
    void Equip(Transform& item, std::string_view socketName);

protected:
    /// A subclass that replaces this calls `Setup`.
    void OnCreate() override { Setup(); }
    void OnDestroy() override;

    /// Shows a state at once.
    void JumpTo(std::string_view state);

    Ref<Animator> _animator;
    Ref<Material> _defaultMaterial;
    Ref<Material> _deathMaterial;
    /// Optional; shown while the character is aimed at.
    Ref<Renderer> _outline;
    std::vector<Ref<Renderer>> _renderers;
    /// The colour properties that `SetOutline` and `SetColor` write; empty for none.
    std::string _outlineColorParam;
    std::string _bodyColorParam;

    Ref<Transform> _headSocket;
    Ref<Transform> _bodySocket;
    Ref<Transform> _rightHandSocket;
    Ref<Transform> _leftHandSocket;
    Ref<Transform> _backSocket;

    std::string _deathName = "Death";
    std::string _walkName = "Reload";
    std::string _reloadName = "Reload";
    std::string _attackName = "Attack";
    std::string _spawnName = "Zombie Stand Up";

    std::vector<Ref<AnimationClip>> _spawnAnimations;
    std::vector<Ref<AnimationClip>> _walkAnimations;
    std::vector<Ref<AnimationClip>> _attackAnimations;
    std::vector<Ref<AnimationClip>> _deathAnimations;

    Ref<AnimatorOverrideController> _overrider;

private:
    /// False when the slot has no override clip.
    bool FitClip(std::string_view slot, float duration);
    void Fire(std::string_view trigger, std::string_view state, bool instant);

    Tween _speedTween;
    PropertyBlock _outlinePropertyBlock;
    PropertyBlock _bodyPropertyBlock;
};
