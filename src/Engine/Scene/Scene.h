#pragma once

#include "Engine/Scene/SceneObject.h"

/// A set of scene objects that are loaded and unloaded together, and their owner.
class Scene final : public Owner {
public:
    explicit Scene(std::string path, int buildIndex = -1);

    /// Its content path, such as "Scenes/Hub".
    const std::string& Path() const { return _path; }
    /// The last part of its path.
    std::string Name() const;
    /// Its place in the list of scenes, or -1 when it is not listed.
    int BuildIndex() const { return _buildIndex; }

    /// In sibling order. Copy it before a loop that adds or moves roots.
    const std::vector<Ref<Transform>>& Roots() const { return _roots; }

    /// Makes the object a root of this scene, where it stands in the world.
    void Adopt(SceneObject& object);

private:
    friend class SceneObject;
    friend class Transform;

    std::string _path;
    int _buildIndex;
    std::vector<Ref<Transform>> _roots;
};
