#pragma once

#include "_Game/Actors/Pawns/Pawn.h"

/// A pawn that starts its own life and shows the bars of its effects: something to shoot at.
class PawnDummy final : public Pawn {
private:
    void OnCreate() override;
    void OnDisable() override;
};
