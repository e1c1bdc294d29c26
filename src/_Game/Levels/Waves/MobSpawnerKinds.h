#pragma once

#include "_Game/Levels/Waves/MobSpawner.h"

// The areas lie in the spawner's own ground plane, and turn and scale with it. A sector's `_angle` is its whole
// width in degrees, centred on the spawner's forward axis.

class PointMobSpawner final : public MobSpawner {};

/// Anywhere on a segment.
class LineMobSpawner final : public MobSpawner {
public:
    static void Describe(TypeBuilder<LineMobSpawner>& type);

    Vec3 GetPosition() const override;
    float Spread() const override;

private:
    Vec2 _start;
    Vec2 _end;
};

/// Anywhere in a sector of a disc, or on its rim.
class CircleMobSpawner final : public MobSpawner {
public:
    static void Describe(TypeBuilder<CircleMobSpawner>& type);

    Vec3 GetPosition() const override;
    float Spread() const override;

private:
    float _radius = 2;
    bool _edgeOnly = false;
    float _angle = 360;
};

/// Anywhere in a sector of a ring, more often towards its outside.
class DonutMobSpawner final : public MobSpawner {
public:
    static void Describe(TypeBuilder<DonutMobSpawner>& type);

    Vec3 GetPosition() const override;
    float Spread() const override;

private:
    float _innerRadius = 1;
    float _outerRadius = 3;
    float _angle = 180;
};
