/*
 * Carries out the steps that lead a sequence up to play. A step passes control on by calling
 * Continue: three do so at the end of Execute, while ReadyToPlayHandler leaves it to FirstInput,
 * which runs on the touch it registers for.
 */
#include "_Game/Boot/Handlers/StartHandlers.h"

#include "Engine/Engine.h"
#include "PlinkardTools/AudioManager/AudioManager.h"
#include "PlinkardTools/TouchInput/TouchInputHandler.h"
#include "_Game/Analytics/AnalyticsService.h"
#include "_Game/Menus/TestMenu.h"
#include "_Game/Saves/SaveMaster.h"
#include "_Game/Saves/UserSave.h"
#include "_Game/Toolkit.h"

using PlinkardTools::TouchInput::TouchInputHandler;

void AppStartHandler::Execute()
{
    // The flag is static and set by the test itself, so a second instance is stopped too.
    if (std::exchange(_isDone, true)) {
        Log::Error("Do not use twice per session, aborting...");
        return;
    }
    Log::Info("App start");

    if (const auto user = SaveMaster::GetSave<UserSave>()) {
        ++user->SessionCount;
        user->LastTimePlayed.Set(DateTime::Now());
        user->Save();
    }
    AudioManager::Initialize();
    Continue();
}

void ReadyToPlayHandler::Execute()
{
    TouchInputHandler::INSTANCE->SetActive(true);
    TouchInputHandler::TOUCH_MANAGER().OnNextDown.Add(this, &ReadyToPlayHandler::FirstInput);
    Menus::TestMenu::Instance()->Show();
}

void StartPlayingHandler::Execute()
{
    AnalyticsService::StartRegisterFps();
    Continue();
}

void LevelIntroHandler::Execute()
{
    Log::Info("Level intro");
    Continue();
}
