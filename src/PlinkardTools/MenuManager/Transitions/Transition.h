#pragma once

#include "Engine/Scene/Asset.h"
#include "PlinkardTools/MenuManager/Menu.h"

namespace PlinkardTools::Menus::Transitions {

/// How a menu comes or goes. It holds no running state, so one asset serves many menus at once.
class Transition : public Asset {
public:
    /// In place of the menu's running transition, whose callback then never comes.
    virtual void Play(Menu& menu, Action callback) const = 0;

    /// These stop the menu's running transition, and leave its body as this one starts or ends.
    virtual void SetToFrom(Menu& menu) const;
    virtual void SetToTo(Menu& menu) const;
};

/// A transition that poses the menu's `Body`, in real time. With no duration, it ends inside `Play`.
class BodyTransition : public Transition {
public:
    void Play(Menu& menu, Action callback) const final;
    void SetToFrom(Menu& menu) const final;
    void SetToTo(Menu& menu) const final;

private:
    virtual float Duration() const = 0;
    /// `time` is in seconds from the start, and may lie beyond either end.
    virtual void Pose(Body& body, float time) const = 0;

    void PoseMenu(const Menu& menu, float time) const;
    static Routine Playing(Ref<const BodyTransition> transition, Ref<Menu> menu, Action callback);
};

} // namespace PlinkardTools::Menus::Transitions
