/*
 * Declares a bar that listens to a pawn from `Initialize` to `Release`, while its owner decides
 * where it goes.
 */
#pragma once

#include "_Game/Hud/Widgets/SimpleBar.h"

class Pawn;

/// A bar that shows one pawn's health. `FloaHealth` keeps it over the pawn.
class SimplePawnHealthBar final : public SimpleBar {
public:
    static void Describe(TypeBuilder<SimplePawnHealthBar>& type);

    void Initialize(Ref<Pawn> pawn);
    void Release();
    void Move(Vec3 screenPosition);

    Ref<Pawn> GetPawn() const { return _pawn; }
    Vec3 ScreenOffset() const { return _screenOffset; }
    Vec3 WorldOffset() const { return _worldOffset; }

private:
    void OnHealthStatUpdated();
    void OnPawnHealthChanged();
    void OnPawnDied();
    void OnPawnRevived();

    Ref<RectTransform> _rectTransform;
    // Added by `Move` after projection, whereas the world offset is added to the pawn's position
    // before it.
    Vec3 _screenOffset;
    Vec3 _worldOffset;

    // Empty while the bar is free.
    Ref<Pawn> _pawn;
};
