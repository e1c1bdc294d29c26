#pragma once

#include "Engine/Scene/Asset.h"

/// "Scenes.asset.json": the content paths of the scenes that have a build index, in that order.
class SceneList final : public Asset {
public:
    static void Describe(TypeBuilder<SceneList>& type);

    /// The listed paths; none when there is no list. Throws `ContentError` when the list cannot be read.
    static std::span<const std::string> Paths();

private:
    std::vector<std::string> _scenes;
};
