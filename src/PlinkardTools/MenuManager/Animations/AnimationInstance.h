#pragma once

#include "Engine/UI/RectTransform.h"

#include <any>
#include <map>

namespace PlinkardTools::Menus::Animations {

class AnimationSettings;

/// One asset playing on one element. It is always shared, and keeps itself alive while it plays.
class AnimationInstance final : public std::enable_shared_from_this<AnimationInstance> {
public:
    /// The element as it was before the animation.
    class AnimationInitialState {
    public:
        explicit AnimationInitialState(const RectTransform& rt);

        Vec2 AnchoredPosition() const { return _anchoredPosition; }
        Vec3 LocalPosition() const { return _localPosition; }
        Vec3 LocalScale() const { return _localScale; }
        Quat LocalRotation() const { return _localRotation; }

        /// For what else a module needs. The first value stored under a key stays.
        bool TryAddValue(std::string_view key, std::any value);

        template <class T>
        std::optional<T> TryGetValue(std::string_view key) const
        {
            const auto found = _otherValues.find(key);
            const T* value = found == _otherValues.end() ? nullptr : std::any_cast<T>(&found->second);
            return value ? std::optional<T>(*value) : std::nullopt;
        }

    private:
        Vec2 _anchoredPosition;
        Vec3 _localPosition;
        Vec3 _localScale;
        Quat _localRotation;
        std::map<std::string, std::any, std::less<>> _otherValues;
    };

    /// The passes run as a routine of `caster`.
    AnimationInstance(Component& caster, RectTransform& rt, AnimationSettings& settings);

    Ref<AnimationSettings> Settings() const { return _settings; }
    Ref<RectTransform> Rt() const { return _rt; }
    AnimationInitialState& InitialState() { return _initialState; }
    const AnimationInitialState& InitialState() const { return _initialState; }

    /// `endCallBack` comes once, after the first pass. A delay of 0 means the asset's own.
    AnimationInstance& Play(Action endCallBack = {}) { return Play(0, std::move(endCallBack)); }
    AnimationInstance& Play(float delay, Action endCallBack = {});

    /// Leaves the element at the curve's end, or as it was at first. The end callback is not called.
    AnimationInstance& Stop(bool restoreInitialState = false);

    operator RoutineHandle() const { return _routine; }

    Event<> Stopped;

private:
    Routine AnimationDefinition(float delay, Action endCallBack);
    void Pose(float progress) const;

    Ref<Component> _caster;
    Ref<RectTransform> _rt;
    Ref<AnimationSettings> _settings;
    AnimationInitialState _initialState;
    RoutineHandle _routine;
    bool _reversed = false;
};

} // namespace PlinkardTools::Menus::Animations
