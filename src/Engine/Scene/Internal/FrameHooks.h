#pragma once

#include "Engine/Scene/Component.h"

/// Who gets the start hook and each per-frame hook: by execution order, then in the order they were enabled.
class FrameHooks {
public:
    enum Hook { Fixed, Update, Late, HookCount };

    static void Join(Component& component);
    static void Leave(Component& component);

    /// The component has no use for the hook, and will not get it again.
    static void Decline(Component& component, Hook hook);

    static void RunStarts();
    static void Run(Hook hook);

private:
    static void Start(Component& component);
    static void List(Component& component);
    static void Unlist(Component& component, Hook hook);
};
