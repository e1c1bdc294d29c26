#pragma once

#include "Engine/Scene/Component.h"

class EffectData;
class RectTransform;
class Text;
class UIImage;

/// An effect's icon with its tier, counted from 1, as a weapon's card lists them.
class EffectIconView final : public Component {
public:
    static void Describe(TypeBuilder<EffectIconView>& type);

    void Initialize(Ref<EffectData> effectData);
    void SetSize(float x, float y);

private:
    Ref<UIImage> _image;
    Ref<RectTransform> _rectTransform;
    Ref<Text> _text;
};
