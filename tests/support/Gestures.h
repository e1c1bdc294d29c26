#pragma once

// A finger for tests. It reports real touches and steps frames until they have been seen, so whatever would stop a
// player (a cover, a mask, a missing event system) stops a test too. For several fingers at once, use `Input`.

#include "Engine/Scene/SceneObject.h"

/// Where a place in a UI object's rectangle, in fractions from its bottom left, is on the screen.
Vec2 ScreenPointOf(const SceneObject& object, Vec2 place = Vec2(0.5f));

void FingerDown(Vec2 point);
/// In even steps, one a frame.
void FingerTo(Vec2 point, int frameCount = 1);
void FingerUp();

void Tap(Vec2 point);
void Tap(const SceneObject& object);
void Tap(const Component& component);

/// Lifts while it is still moving, as a flick does.
void Swipe(Vec2 from, Vec2 to, int frameCount = 6);
/// Comes to rest before it lifts.
void Drag(Vec2 from, Vec2 to);
