#pragma once

#include "Engine/Scene/Component.h"

class Animator;

/// Sets a map's mood through the float "Offset" of an animator, whose clip blends the lights from day to night.
class DayNightMaster final : public Component {
public:
    static void Describe(TypeBuilder<DayNightMaster>& type);

    /// The newest one.
    static Ref<DayNightMaster> Instance() { return _instance; }

    static void Day() { Value(0); }
    static void Night() { Value(1); }
    static void Value(float value);

private:
    void OnCreate() override { _instance = this; }

    static inline Ref<DayNightMaster> _instance;

    Ref<Animator> _animator;
};
