/*
 * Runs the game's debug commands the way a user does, by filling in a parameter on the overlay and
 * executing the method, then reads the result from the game's own state. The rank is also read
 * back from its save, to show that a command was stored or that a refused one left no trace. In
 * the level test the order matters, since each command acts on the state that the one before it
 * left.
 */
#include "../support/TestGame.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Hud/Health/PawnHealthCircle.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Menus/EffectChoiceMenu.h"
#include "support/TestOverlay.h"

namespace {

struct DebugCommands : TestGame {
    static void ExecuteWith(const TestOverlay& overlay, std::string_view method, std::string_view argument)
    {
        // Execute is given the method alone, so the text has to be in that parameter's input
        // beforehand.
        overlay.Enter(overlay.PartOf(overlay.Parameter(method), "Body/Input"), argument);
        overlay.Execute(method);
    }
};

} // namespace

TEST_F(DebugCommands, ThoseOfTheGameRunFromTheOverlay)
{
    WriteVeteranSave();
    Boot();
    EXPECT_THAT(FindComponents<TestOverlay::Gui>(), testing::IsEmpty()) << "the game's own overlay has gone";
    const TestOverlay overlay;

    overlay.Choose(overlay.Parameter("SetHealthCircleMode"), "NEVER");
    overlay.Execute("SetHealthCircleMode");
    EXPECT_EQ(PawnHealthCircle::CurrentMode, PawnHealthCircle::Mode::NEVER);

    ExecuteWith(overlay, "SetSlowMoValue", "0.75");
    // A binary float holds 0.75 exactly, so the parsed text can be compared with equality.
    EXPECT_EQ(GameManager::Settings()->AimTimeRate(), 0.75f);

    ExecuteWith(overlay, "Set_Rank", "3");
    EXPECT_EQ(RankMaster::Rank(), 3);
    EXPECT_THAT(ReadSave("rank"), testing::HasSubstr(R"("Rank":3)"));
}

TEST_F(DebugCommands, ARankThatNoSaveCanHoldIsRefusedAndChangesNothing)
{
    WriteVeteranSave();
    Boot();
    const TestOverlay overlay;
    const int rank = RankMaster::Rank();
    const std::string save = ReadSave("rank");
    // The values next to both ends of the range, a negative one, and one above 2^64 that must be
    // refused as too large instead of wrapping round to some valid rank.
    for (const std::string typed : {"-5", "0", "100", "99999999999999999999"}) {
        ExpectLog(
            fmt::format("Set_Rank was not run: for its rank, \"{}\" is out of range: it must be from 1 to 99", typed),
            LogType::Warning);
        ExecuteWith(overlay, "Set_Rank", typed);
        EXPECT_EQ(RankMaster::Rank(), rank) << typed;
        EXPECT_EQ(ReadSave("rank"), save) << typed;
    }
}

TEST_F(DebugCommands, ThoseOfTheLevelRunFromTheOverlay)
{
    BootIntoLevel({{"Walker"}, {"Walker"}, {"Walker"}});
    WaitForMobs();
    const TestOverlay overlay;

    ExecuteWith(overlay, "DebugSetPlayerHealth", "777");
    EXPECT_EQ(Level::GetPlayer()->GetPawn().Health(), 777);

    overlay.Execute("DebugPlayerRanked");
    overlay.TapCorner();
    EXPECT_TRUE(Level::Paused());
    PickUpgrade();

    overlay.Execute("DebugCompleteArena");
    overlay.TapCorner();
    RunUntil([] { return Level::GetArena() == 1; }, 30);
    WaitForMobs();

    // Counted only now, so that earlier kills are left out of the difference.
    const int kills = Level::KillCount();
    overlay.Execute("DebugKillAllMobs");
    EXPECT_EQ(Level::KillCount(), kills + 1);

    overlay.Execute("DebugLoose");
    EXPECT_FALSE(Level::OnGoing());
}
