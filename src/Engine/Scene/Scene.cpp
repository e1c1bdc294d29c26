/*
 * Derives a scene's name from its path and moves objects into its roots.
 */
#include "Engine/Scene/Scene.h"

Scene::Scene(std::string path, int buildIndex) : _path(std::move(path)), _buildIndex(buildIndex) {}

std::string Scene::Name() const
{
    return _path.substr(_path.rfind('/') + 1);
}

void Scene::Adopt(SceneObject& object)
{
    Transform& transform = object.GetTransform();
    transform.SetParent({});
    if (&object.GetScene() == this)
        return;
    // Must precede JoinScene, after which Siblings() means this scene's roots.
    transform.Detach();
    object.JoinScene(*this);
    transform.Siblings().emplace_back(transform);
}
