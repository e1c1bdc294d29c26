#pragma once

#include "_Game/Hud/Widgets/ItemView.h"

class EffectData;

/// One of the effects that the player holds: its icon and add-on, over its own colour.
class EffectItemView final : public ItemView {
public:
    static void Describe(TypeBuilder<EffectItemView>& type);

    void Initialize(Ref<EffectData> effectData);

private:
    Ref<UIImage> _addonSprite;
};
