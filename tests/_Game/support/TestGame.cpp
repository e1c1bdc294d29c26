/*
 * Drives the whole game from its boot scene, through menus and fights, as a player would. Content
 * and saves are written first, because booting reads them; then the recorder is installed and the
 * game started. After that the helpers advance frames until a scene, a button or a mob is there,
 * so tests need not know how long anything takes. Analytics events gather in the fixture's list
 * from the start.
 */
#include "TestGame.h"

#include "Engine/Core/System/Application.h"
#include "Engine/UI/Controls/Button.h"
#include "PlinkardTools/MenuManager/Curtain/Transitioner.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Actors/Mobs/MobLibrary.h"
#include "_Game/Hud/Effects/EffectView.h"
#include "_Game/Menus/EffectChoiceMenu.h"
#include "_Game/Menus/HubMenu.h"
#include "_Game/Saves/SaveMaster.h"

#include <fstream>

namespace {

using Menus::EffectChoiceMenu;
using PlinkardTools::Menus::Transitions::Transitioner;

// Appends to a list it does not own, so the fixture's `events` must outlive the backend.
class EventRecorder final : public AnalyticsBackend {
public:
    explicit EventRecorder(std::vector<AnalyticsEvent>& events) : _events(events) {}

    void Send(const AnalyticsEvent& event) override { _events.push_back(event); }

private:
    std::vector<AnalyticsEvent>& _events;
};

std::filesystem::path SavePath(const std::string& name)
{
    return Application::PersistentDataPath() / (name + ".save");
}

} // namespace

void TestGame::SetFirstLevel(const Arenas& arenas)
{
    std::string list;
    for (const std::vector<std::string>& waves : arenas) {
        std::string triggers;
        // The comma goes before every entry but the first. For {{"A", "B"}, {"C"}} this makes two
        // arenas, the first with two waves that start together at 0.1.
        for (const std::string& wave : waves)
            triggers +=
                fmt::format(R"({}{{ "Time": 0.1, "Wave": "Levels/Waves/{}" }})", triggers.empty() ? "" : ",", wave);
        list += fmt::format(R"({}{{ "type": "ArenaData", "ExperienceMultiplier": 0, "Waves": [{}] }})",
                            list.empty() ? "" : ",", triggers);
    }
    WriteContent("Levels/Level1.asset.json", R"({
        "type": "LevelData", "DisplayName": "Test", "MapData": "Levels/Maps/Graveyard",
        "Rewards": [{ "type": "CurrencyReward", "Pack": { "Currency": "Vault/Gems", "Amount": 5 } },
                    { "type": "ExperienceReward", "Amount": 500 }],
        "Arenas": [)" + list + "] }");
}

void TestGame::WriteSave(const std::string& name, std::string_view json)
{
    std::filesystem::create_directories(Application::PersistentDataPath());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // game starts. An earlier save of that name is replaced.
    std::ofstream(SavePath(name)) << json;
}

std::string TestGame::ReadSave(const std::string& name)
{
    std::ifstream file(SavePath(name));
    std::string text;
    // Reading with >> skips white space, even inside quoted strings, so compare with text that has
    // none. A missing file gives an empty string.
    for (char letter = 0; file >> letter;)
        text += letter;
    return text;
}

void TestGame::WriteVeteranSave(int levelUnlocked)
{
    std::string names;
    // Taken from the library itself, so a mob added there counts as met without a change here.
    for (const Ref<MobData>& kind : Resources::Require<MobLibrary>("Mobs/Library")->Items())
        names += fmt::format(R"({}"{}")", names.empty() ? "" : ",", kind->DisplayName());
    WriteSave("player", fmt::format(R"({{ "TutorialCompleted": true, "LevelUnlocked": {}, "mobs": [{}] }})",
                                    levelUnlocked, names));
}

void TestGame::Boot()
{
    // Installed before the game starts, so events sent during boot are recorded too.
    AnalyticsBackend::Install(std::make_unique<EventRecorder>(events));
    ASSERT_TRUE(FrameLoop::Start(0));
    WaitForScene();
}

void TestGame::BootIntoLevel(const Arenas& arenas)
{
    SetFirstLevel(arenas);
    WriteVeteranSave();
    Boot();
    Tap(ButtonOf(*Menus::HubMenu::Instance(), "Start"));
    WaitForScene();
}

void TestGame::WaitForScene()
{
    Owner listener;
    bool isOpen = false;
    // Waits for the next opening, so a curtain that is already open does not count. The handler
    // writes to a local variable and is tied to a listener that ends with this call.
    Transitioner::Instance()->OnOpened.Add(&listener, [&] { isOpen = true; });
    RunUntil([&] { return isOpen; });
}

void TestGame::WaitForMobs()
{
    RunUntil([] { return !MobMaster::Instance()->AllDead(); }, 30);
}

void TestGame::FightUntil(const std::function<bool()>& condition)
{
    constexpr int MaxFrames = 20000;
    for (int frame = 0; !condition(); ++frame) {
        // Ends only this function, so the caller goes on after a failure.
        ASSERT_LT(frame, MaxFrames) << "the fight never got there";
        // An offered upgrade is taken first. While the level is paused for another reason, frames
        // just pass.
        if (EffectChoiceMenu::Instance()->IsShownOrAlmost())
            PickUpgrade();
        else if (!Level::Paused())
            Level::Instance()->DebugKillAllMobs();
        // Steps of double length get through a fight in half the frames.
        RunFrames(1, 2 * FrameTime);
    }
}

SceneObject& TestGame::ButtonOf(const Component& menu, std::string_view name)
{
    // Inactive buttons are included so that one whose menu is still opening is found and then
    // waited for. Only the start of the name must match, and the first match is used.
    for (const Ref<Button>& button : menu.GetComponentsInChildren<Button>(Inactive::Include)) {
        if (!button->Name().starts_with(name))
            continue;
        RunUntil([&] { return button->AcceptsInput(); });
        // For the menu's transition.
        RunSeconds(0.5f);
        return button->GetSceneObject();
    }
    throw std::invalid_argument(fmt::format("{} has no button {}", menu.Name(), name));
}

void TestGame::DoubleTap(const SceneObject& object)
{
    // Measured once, since the first tap may move or hide the object.
    const Vec2 spot = ScreenPointOf(object);
    Tap(spot);
    Tap(spot);
}

void TestGame::PickUpgrade()
{
    RunSeconds(1);
    Tap(*EffectChoiceMenu::Instance()->GetComponentInChildren<EffectView>());
}

PlayerSave& TestGame::Progress()
{
    return *SaveMaster::GetSave<PlayerSave>();
}

std::vector<std::string> TestGame::EventNames() const
{
    constexpr std::string_view Progression = "customProgression:";
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : events) {
        if (event.name.starts_with("gameplay_")) {
            names.push_back(event.name);
        } else if (event.name.starts_with(Progression)) {
            const std::string rest = event.name.substr(Progression.size());
            // Cuts at the second colon after the prefix: "customProgression:a:b:12" becomes "a:b".
            // With fewer colons the search finds nothing and the rest is kept whole. Events of
            // other kinds are left out.
            names.push_back(rest.substr(0, rest.find(':', rest.find(':') + 1)));
        }
    }
    return names;
}
