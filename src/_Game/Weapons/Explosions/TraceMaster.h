#pragma once

#include "Engine/Graphics/Effects/LineShape.h"
#include "Engine/Tween/Tween.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Toolkit.h"

/// Draws bullet traces: pooled lines that shoot out, swell, thin away and are gone. Speeds are units a second.
class TraceMaster final : public Singleton<TraceMaster> {
public:
    static void Describe(TypeBuilder<TraceMaster>& type);

    /// The colour is that of the far end; the near one is white.
    void TracePosition(Vec3 startPoint, Vec3 endPoint, std::optional<float> speed = {},
                       std::optional<Color> color = {});
    /// Level with the ground, however the direction is pitched.
    void TraceDirection(Vec3 startPoint, Vec3 direction, float range, std::optional<float> speed = {},
                        std::optional<Color> color = {});
    void StopAllTraces();

    /// The lines that are showing.
    const std::vector<Ref<LineShape>>& Traces() const { return _lineCluster.Instances(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<LineShape> _traceTemplate;
    float _defaultSpeed = 10;
    float _defaultThickness = 0.1f;
    float _maxThickness = 0.2f;
    Color _defaultColor = Color::White;
    Cluster<LineShape> _lineCluster;
    std::vector<Tween> _activeTweeners;
};
