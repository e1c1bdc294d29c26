#pragma once

// Small components for dressing scenes. No code calls them: each acts where content puts it.

#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/LoaderManager/Content.h"

class SpriteRenderer;

/// Shifts background layers along x as the camera moves.
class Parallax final : public Component {
public:
    static void Describe(TypeBuilder<Parallax>& type);

    std::vector<Ref<Transform>> layers;
    /// For each layer, the share of the camera's movement that it follows.
    std::vector<float> factors;
    /// Multiplies them all.
    float factor = 1;
    /// The main camera when empty.
    Ref<Transform> cameraTransform;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 _previousCameraPosition;
};

/// Keeps its object's scale at a hundredth of its sprite's size in world units, times `size`.
class SpriteResizer final : public Component {
public:
    static void Describe(TypeBuilder<SpriteResizer>& type);

    Vec2 size{1};

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<SpriteRenderer> _spriteRenderer;
};

/// Shows one of several variants, drawn when it is created.
class RandomGameObjectChanger final : public Component {
public:
    static void Describe(TypeBuilder<RandomGameObjectChanger>& type);

    std::vector<Ref<SceneObject>> possiblePrefabs;

private:
    void OnCreate() override;
};

/// Turns its object to a random heading, in degrees, when it starts.
class RandomizeRotationY final : public Component {
public:
    static void Describe(TypeBuilder<RandomizeRotationY>& type);

    float minRotationY = 0;
    float maxRotationY = 360;

private:
    void OnStart() override;
};

/// Marks an object that is only there for authoring.
class DestroyOnAwake final : public Component {
    void OnCreate() override { Destroy(GetSceneObject()); }
};

namespace Game {

/// The content root of a scene that holds no level.
class BasicSceneLevel final : public PlinkardTools::LoaderManager::SceneContent {};

} // namespace Game
