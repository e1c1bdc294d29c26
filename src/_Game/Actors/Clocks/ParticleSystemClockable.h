#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

class ParticleSystem;

/// Something whose own time can be sped up or slowed down.
class IClockable {
public:
    virtual void SetClockSpeed(float speed, float duration) = 0;
    virtual void SetClockSpeed(float speed) = 0;

protected:
    ~IClockable() = default;
};

/// Plays all the particle systems under its object as one, at a speed of their own.
class ParticleSystemClockable final : public Component, public IClockable {
public:
    static void Describe(TypeBuilder<ParticleSystemClockable>& type);

    void Play();
    void Replay();
    void Stop();

    void SetClockSpeed(float speed, float duration) override;
    void SetClockSpeed(float speed) override;

private:
    void OnCreate() override;
    void ApplySpeed(float speed);

    std::vector<Ref<ParticleSystem>> _particleSystems;
    Tween _speedTweener;
    float _currentSpeed = 1;
};
