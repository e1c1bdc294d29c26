#pragma once

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UIImage.h"

/// The tweens that only the UI has. `Fade` and `Tint` work on graphics and canvas groups as they are.
namespace Tweens {

Tween Fill(Ref<UIImage> target, float to, float duration);

/// Leaves x to whatever else moves it.
Tween AnchoredMoveY(Ref<RectTransform> target, float to, float duration);

} // namespace Tweens
