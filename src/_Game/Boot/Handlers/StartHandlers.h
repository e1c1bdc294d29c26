#pragma once

#include "PlinkardTools/Framework/FrameworkHandler.h"

// The steps that lead up to play.

/// Counts the session and starts the sound. A second one in the same run logs an error and never continues.
class AppStartHandler final : public PlinkardFramework::FrameworkHandler {
public:
    void Execute() override;

private:
    static inline bool _isDone = false;
};

/// Switches touches on, shows the start menu and waits for the next press anywhere.
class ReadyToPlayHandler final : public PlinkardFramework::FrameworkHandler {
public:
    void Execute() override;

private:
    void FirstInput() { Continue(); }
};

/// Starts sampling the frame rate afresh.
class StartPlayingHandler final : public PlinkardFramework::FrameworkHandler {
public:
    void Execute() override;
};

/// The place in a sequence for a level's intro. It only logs.
class LevelIntroHandler final : public PlinkardFramework::FrameworkHandler {
public:
    void Execute() override;
};
