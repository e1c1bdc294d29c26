#include "_Game/Levels/Hub.h"

#include "Engine/Engine.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Menus/HubMenu.h"
#include "_Game/Menus/RankUpMenu.h"

REGISTER_TYPE(Hub);

using Menus::HubMenu;
using Menus::RankUpMenu;

void Hub::Describe(TypeBuilder<Hub>& type)
{
    type.Method("Debug_GainRank", &Hub::Debug_GainRank);
    type.Method("Debug_Rank1To2", &Hub::Debug_Rank1To2);
    type.Method("Debug_Rank1To5", &Hub::Debug_Rank1To5);
}

void Hub::Debug_GainRank()
{
    RankMaster::Gain(50);
}

void Hub::Debug_Rank1To2()
{
    RankUpMenu::Instance()->Show(1, 2, {});
}

void Hub::Debug_Rank1To5()
{
    RankUpMenu::Instance()->Show(1, 5, {});
}

void Hub::OnStart()
{
    const int shown = GameManager::PreviousRank;
    const int rank = RankMaster::Rank();
    // The rank-up menu would drop its callback for a rank that has fallen, and leave the hub with no menu.
    if (shown < 0 || shown >= rank)
        return ShowHubMenu();

    RankUpMenu::Instance()->Show(shown, rank, Bind(this, &Hub::ShowHubMenu));
    GameManager::PreviousRank = rank;
}

void Hub::OnDestroy()
{
    // First, since it shows the hub menu as it hides.
    RankUpMenu::HideIfExists();
    HubMenu::HideIfExists();
}

void Hub::ShowHubMenu()
{
    HubMenu::Instance()->Show();
}
