#pragma once

#include "_Game/Actors/Pools/Cluster.h"

class ActiveEffectView;
class EffectBase;
class EffectHandlerBase;
class LayoutGroup;

/// A row with an icon for each effect that a container gains, but for hidden ones. `FloaEffect` keeps it over the
/// container's owner.
class EffectHandlerView final : public Component {
public:
    static void Describe(TypeBuilder<EffectHandlerView>& type);

    void Link(EffectHandlerBase& effectHandler);
    void UnLink();
    /// Takes all icons away.
    void Clear();
    void Move(Vec3 screenPosition);

    bool HasIcons() const { return _views.Count() > 0; }
    Ref<EffectHandlerBase> GetEffectHandler() const { return _effectHandler; }
    Vec3 ScreenOffset() const { return _screenOffset; }
    Vec3 WorldOffset() const { return _worldOffset; }

private:
    void OnCreate() override;

    void OnEffectAdded(EffectBase& effect);
    void OnEffectRemoved(EffectBase& effect);

    Ref<RectTransform> _rectTransform;
    Ref<LayoutGroup> _layout;
    Ref<ActiveEffectView> _template;
    Vec3 _screenOffset;
    Vec3 _worldOffset;

    Cluster<ActiveEffectView> _views;
    Ref<EffectHandlerBase> _effectHandler;
};
