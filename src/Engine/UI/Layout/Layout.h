#pragma once

#include "Engine/UI/RectTransform.h"

class LayoutElement;

/// Runs layout groups and fitters. Every canvas is laid out once a frame, after the late hooks.
namespace Layout {

/// Lays out all that is on and under the transform now, for code that needs the sizes at once.
void Rebuild(Transform& root);

/// Its enabled `LayoutElement`, or null.
const LayoutElement* ElementOf(const RectTransform& rect);

/// What its `LayoutElement` asks for, else its layout group, else its graphic; nothing when it has none of them.
std::optional<float> PreferredSize(const RectTransform& rect, int axis);

} // namespace Layout
