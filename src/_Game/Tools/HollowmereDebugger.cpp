/*
 * Offers three tuning commands to the mobile debugger while this component exists: it subscribes
 * on creation and unsubscribes on destruction. Describe registers each command with its
 * parameter's name, and the rank's also with the range that RankSave gives.
 */
#include "_Game/Tools/HollowmereDebugger.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Levels/Rank/RankSave.h"
#include "_Game/Saves/SaveMaster.h"
#include "_Game/Toolkit.h"

REGISTER_TYPE(HollowmereDebugger);

void HollowmereDebugger::Describe(TypeBuilder<HollowmereDebugger>& type)
{
    const MobileDebugger::Command command;
    type.Method("SetHealthCircleMode", &HollowmereDebugger::SetHealthCircleMode).Parameter("mode").With(command);
    type.Method("SetSlowMoValue", &HollowmereDebugger::SetSlowMoValue).Parameter("slowmo").With(command);
    type.Method("Set_Rank", &HollowmereDebugger::Set_Rank).Parameter("rank", {}, RankSave::Ranks).With(command);
}

void HollowmereDebugger::SetSlowMoValue(float slowmo)
{
    GameManager::Settings()->SetAimTimeRate(slowmo);
}

// The rank is stored before RankMaster initializes again, so that whatever it reads from the save
// is already the new value.
void HollowmereDebugger::Set_Rank(int rank)
{
    const Ref<RankSave> save = SaveMaster::GetSave<RankSave>();
    save->Rank = rank;
    save->Save();
    RankMaster::Initialize();
}

void HollowmereDebugger::OnCreate()
{
    MobileDebugger::Subscribe(this);
}

void HollowmereDebugger::OnDestroy()
{
    MobileDebugger::UnSubscribe(this);
}
