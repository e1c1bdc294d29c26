#pragma once

#include "Engine/Scene/Asset.h"

namespace PlinkardTools::Menus::Animations {

class AnimationInstance;

/// Turns an animation's progress into a change of one property of the element. A module is shared by everything
/// that plays its asset, so what it must remember goes into the instance's initial state.
class AnimationModule : public Asset {
public:
    virtual void AddToInstance(AnimationInstance& /*instance*/) const {}
    virtual void RestoreToInitialState(const AnimationInstance& /*instance*/) const {}
    /// `ratio` is the curve's value, which may lie beyond 0 and 1.
    virtual void UpdateCallback(const AnimationInstance& instance, float ratio) const = 0;
};

} // namespace PlinkardTools::Menus::Animations
