#pragma once

#include "Engine/Scene/Component.h"

class Mob;

/// Shows more of a mob's wounds, in an order of its own, as the mob's health falls. One of them never shows.
class MobWound final : public Component {
public:
    static void Describe(TypeBuilder<MobWound>& type);

private:
    void OnCreate() override;
    void Shuffle();
    void OnHealthChanged();
    void Show(float progression);

    Ref<Mob> _mob;
    std::vector<Ref<SceneObject>> _wounds;
    std::vector<Ref<SceneObject>> _randomizedWounds;
};
