#pragma once

#include "PlinkardTools/Framework/FrameworkSequence.h"
#include "_Game/Toolkit.h"

class LevelData;

/// The game's side of the boot: what the bootstrapper loads, and the steps of the game's three sequences.
namespace BootstrapperDefinition {

using Sequence = std::shared_ptr<PlinkardFramework::FrameworkSequence>;

/// Registers `LoadSystems` and `GetStartSequence` with the bootstrapper, as soon as the code is loaded.
void SetupDefinition();

/// Before the first scene, and so before anything is written, tries every save that the game reads, the vault's
/// too, which is read only once a scene has started. One that is there but cannot be read ends the game with nothing
/// changed (`Application::FailToRead`), where a session counted or a quit stamped would already have written. So
/// does a list of saves that is missing or has a gap.
void CheckSaves();

void LoadSystems();
void LoadSaves();
void LoadServices();

// None of these is started yet.
Sequence GetStartSequence();
Sequence LoadSceneData(Ref<SceneData> sceneData);
Sequence LoadLevelSequence(Ref<LevelData> levelData, int levelIndex, int worldIndex);

} // namespace BootstrapperDefinition
