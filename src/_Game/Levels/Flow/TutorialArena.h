#pragma once

#include "_Game/Levels/Flow/Arena.h"

/// Opens the first level until it has been cleared once, and shows the tutorial overlay when its first mob is there.
class TutorialArena final : public Arena {
public:
    void Enter() override;
    void Exit() override;
    void Abandon() override;

private:
    void OnMobSpawned();
    Routine WaitForLevelResumeAndShowTutorialMenu();
    void EndLesson();
};
