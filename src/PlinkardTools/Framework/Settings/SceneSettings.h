#pragma once

#include "PlinkardTools/Framework/Settings/FrameworkModule.h"
#include "PlinkardTools/LoaderManager/SceneData.h"
#include "PlinkardTools/LoaderManager/Sequence/LevelSequence.h"

namespace PlinkardFramework {

/// The scenes and level sequences that code asks for by name. A look-up that fails logs an error and gives none.
class SceneSettings final : public FrameworkModule {
public:
    using SceneData = PlinkardTools::LoaderManager::SceneData;
    using LevelSequence = PlinkardTools::LoaderManager::Sequence::LevelSequence;

    struct SceneItem {
        static void Describe(TypeBuilder<SceneItem>& type);

        std::string name = "UniqueSceneId";
        Ref<SceneData> sceneData;
    };

    struct LevelSequenceItem {
        static void Describe(TypeBuilder<LevelSequenceItem>& type);

        std::string name = "UniqueSequenceId";
        Ref<LevelSequence> levelSequence;
    };

    static void Describe(TypeBuilder<SceneSettings>& type);

    Ref<SceneData> GetSceneData(std::string_view idName) const;
    Ref<LevelSequence> GetLevelSequence(std::string_view idName) const;
    /// The first one listed.
    Ref<LevelSequence> GetMainLevelSequence() const;

private:
    std::vector<SceneItem> _globalScenes;
    std::vector<LevelSequenceItem> _levelSequences;
};

} // namespace PlinkardFramework
