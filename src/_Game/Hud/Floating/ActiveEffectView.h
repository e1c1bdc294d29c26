#pragma once

#include "Engine/Scene/Component.h"

class EffectBase;
class Text;
class UIImage;

/// The icon and tier of an effect at work. The icon empties as the effect runs out.
class ActiveEffectView final : public Component {
public:
    static void Describe(TypeBuilder<ActiveEffectView>& type);

    void Link(EffectBase& effect);
    void UpdateView();

    Ref<EffectBase> LinkedEffect() const { return _linkedEffect; }

private:
    void OnUpdate() override;

    Ref<UIImage> _foreground;
    /// The same icon, seen where the foreground has emptied. May be left out.
    Ref<UIImage> _background;
    Ref<Text> _text;

    Ref<EffectBase> _linkedEffect;
};
