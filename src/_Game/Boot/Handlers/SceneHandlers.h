#pragma once

#include "Engine/Core/Ref.h"
#include "PlinkardTools/Framework/FrameworkHandler.h"
#include "_Game/Toolkit.h"

class LevelData;

// The steps of a change of scene. The loading screen and the curtain are optional for all of them.

/// Loads a scene behind the loading screen. With no scene it continues at once.
class SceneLoaderHandler final : public PlinkardFramework::FrameworkHandler {
public:
    explicit SceneLoaderHandler(Ref<SceneData> sceneData) : _sceneData(sceneData) {}

    void Execute() override;

private:
    Ref<SceneData> _sceneData;
};

/// Moves the curtain, and shows or hides the loading screen while it is closed. With no curtain it does neither.
class TransitionHandler : public PlinkardFramework::FrameworkHandler {
public:
    enum class TransitionType { Open, Close, OpenAndClose, CloseAndOpen };
    enum class LoadingScreenMode { None, Show, Hide };

    explicit TransitionHandler(TransitionType transitionType,
                               LoadingScreenMode loadingScreenOption = LoadingScreenMode::None)
        : _transitionType(transitionType), _loadingScreenOption(loadingScreenOption)
    {}

    void Execute() override;

protected:
    void ApplyOption() const;

private:
    void Open(std::function<void()> then) const;

    TransitionType _transitionType;
    LoadingScreenMode _loadingScreenOption;
};

/// Swaps the loading screen for what has been loaded: behind the curtain, or at once if there is none.
class SceneLoadedHandler : public TransitionHandler {
public:
    SceneLoadedHandler() : TransitionHandler(TransitionType::CloseAndOpen, LoadingScreenMode::Hide) {}

    void Execute() override;
};

/// Does the same, after giving the loaded map its level.
class LevelLoadedHandler final : public SceneLoadedHandler {
public:
    LevelLoadedHandler(Ref<LevelData> levelData, int levelIndex, int worldIndex)
        : _levelData(levelData), _levelIndex(levelIndex), _worldIndex(worldIndex)
    {}

    void Execute() override;

protected:
    std::string Subject() const override;
    const Object* Context() const override;

private:
    Ref<LevelData> _levelData;
    int _levelIndex;
    int _worldIndex;
};

/// Swaps the splash for the loading screen.
class GameLoadHandler final : public PlinkardFramework::FrameworkHandler {
public:
    explicit GameLoadHandler(bool forceLevelReload = false) : _forceLevelReload(forceLevelReload) {}

    void Execute() override;

private:
    bool _forceLevelReload;
};

/// Hides every menu and unloads the first loaded scene that the framework's main level sequence lists.
class UnloadLevelHandler final : public PlinkardFramework::FrameworkHandler {
public:
    void Execute() override;
};
