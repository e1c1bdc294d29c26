#pragma once

#include "Engine/Scene/Component.h"

/// A component whose class knows all its enabled instances: `class Pawn : public Collection<Pawn>`.
/// A subclass that overrides the enable or disable hook calls the one here.
template <class T>
class Collection : public Component {
public:
    /// In the order they were enabled. Copy it before a loop that may enable or disable one.
    static const std::vector<Ref<T>>& Instances() { return _instances; }

protected:
    void OnEnable() override { _instances.emplace_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(_instances, Ref(static_cast<T*>(this))); }

private:
    static inline std::vector<Ref<T>> _instances;
};
