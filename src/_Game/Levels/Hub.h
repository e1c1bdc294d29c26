#pragma once

#include "PlinkardTools/LoaderManager/Content.h"
#include "_Game/Toolkit.h"

/// The root of the hub scene. It shows the hub menu, after the rank-up menu if there is a rise that the player has
/// not seen yet.
class Hub final : public SceneContent {
public:
    static void Describe(TypeBuilder<Hub>& type);

    void Debug_GainRank();
    void Debug_Rank1To2();
    void Debug_Rank1To5();

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowHubMenu();
};
