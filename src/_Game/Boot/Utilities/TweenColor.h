#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Ref.h"

class SpriteRenderer;
class UIImage;

/// Names an image or a sprite whose colour a view would flash. By design it leaves that colour as it is.
class TweenColor {
public:
    explicit TweenColor(Ref<UIImage> target) : image(target) {}
    explicit TweenColor(Ref<SpriteRenderer> target) : spriteRenderer(target) {}

    void Once(Color /*color*/, float /*duration*/) {}
    void Loop(Color /*color*/, float /*duration*/) {}
    void Stop() {}

    Ref<UIImage> image;
    Ref<SpriteRenderer> spriteRenderer;
};
