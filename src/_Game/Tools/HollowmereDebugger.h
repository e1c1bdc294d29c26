#pragma once

#include "_Game/Hud/Health/PawnHealthCircle.h"

/// The inspector's commands that hold for the whole game. Those of a run are the `Level`'s.
class HollowmereDebugger final : public Component {
public:
    static void Describe(TypeBuilder<HollowmereDebugger>& type);

    void SetHealthCircleMode(PawnHealthCircle::Mode mode) { PawnHealthCircle::CurrentMode = mode; }
    /// The world's rate from the next time that the player aims. It is not saved.
    void SetSlowMoValue(float slowmo);
    /// The persistent rank, saved at once. The experience stays, and may be enough for one more.
    void Set_Rank(int rank);

private:
    void OnCreate() override;
    void OnDestroy() override;
};
