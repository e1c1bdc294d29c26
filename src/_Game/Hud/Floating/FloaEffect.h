#pragma once

#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Toolkit.h"

class EffectHandlerBase;
class EffectHandlerView;

/// Keeps a row of effect icons over each container that asks for one, on the overlay canvas of its object.
class FloaEffect final : public Singleton<FloaEffect> {
public:
    static void Describe(TypeBuilder<FloaEffect>& type);

    /// The row shows the effects that are added from now on. A second call gives the container a second row.
    Ref<EffectHandlerView> Show(Ref<EffectHandlerBase> effectHandler);
    /// Releases its first row. False when it has none.
    bool Hide(Ref<EffectHandlerBase> effectHandler);

    Ref<EffectHandlerView> TryGetPawnHealthView(Ref<EffectHandlerBase> effectHandler) const;

    Ref<EffectHandlerView> Get();
    /// False when the row was free already.
    bool Release(EffectHandlerView& view);
    /// Places the row, or releases it when its container is gone.
    void Tick(EffectHandlerView& view);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<EffectHandlerView> _template;
    Cluster<EffectHandlerView> _views;
};
