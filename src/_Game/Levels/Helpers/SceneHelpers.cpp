/*
 * Small scene components that work independently of one another. One shifts layers along with the
 * camera, one scales its object to its sprite, and two make a random choice once, as they are
 * created or started. The parallax adds up the camera's movement from frame to frame, so it relies
 * on the position stored at the start and after each update.
 */
#include "_Game/Levels/Helpers/SceneHelpers.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Effects/SpriteRenderer.h"
#include "Engine/Graphics/Images/Sprite.h"

namespace {

/// How far a layer moves for each unit that the camera moves; beyond, it leaves the picture at once.
constexpr Range Factors{-10, 10};

} // namespace

REGISTER_TYPE(Parallax);
REGISTER_TYPE(SpriteResizer);
REGISTER_TYPE(RandomGameObjectChanger);
REGISTER_TYPE(RandomizeRotationY);
REGISTER_TYPE(DestroyOnAwake);

namespace Game {
REGISTER_TYPE(BasicSceneLevel);
}

void Parallax::Describe(TypeBuilder<Parallax>& type)
{
    type.Field("layers", &Parallax::layers).With(Optional{});
    type.Field("factors", &Parallax::factors).With(Optional{}).With(Factors);
    type.Field("factor", &Parallax::factor).With(Factors);
    type.Field("cameraTransform", &Parallax::cameraTransform).With(Optional{});
}

void Parallax::OnStart()
{
    // Content may leave the camera out; the main camera is followed then.
    if (!cameraTransform)
        cameraTransform = Camera::Main()->GetTransform();
    _previousCameraPosition = cameraTransform->Position();
    // Logged once here; with unequal lengths `OnUpdate` moves no layer at all, so it never reads
    // past the shorter list.
    if (factors.size() != layers.size())
        Log::Error("Parallax factors array length must match layers array length.");
}

void Parallax::OnUpdate()
{
    if (factors.size() != layers.size() || !cameraTransform)
        return;
    const float moved = cameraTransform->Position().x - _previousCameraPosition.x;
    // Only sideways movement counts. If the camera moves 2 units, a layer with 0.5 in `factors`
    // and a `factor` of 1 moves 1 unit the same way; a negative product moves it the other way.
    for (std::size_t i = 0; i < layers.size(); ++i)
        layers[i]->SetPosition(layers[i]->Position() + Axis::Right * (moved * factors[i] * factor));
    _previousCameraPosition = cameraTransform->Position();
}

void SpriteResizer::Describe(TypeBuilder<SpriteResizer>& type)
{
    type.Field("size", &SpriteResizer::size).With(Range{0, 1000});
}

void SpriteResizer::OnCreate()
{
    _spriteRenderer = GetComponent<SpriteRenderer>();
}

void SpriteResizer::OnUpdate()
{
    // Done every frame, so a changed sprite or size takes effect by itself. A rect of 200 by 100
    // with a `size` of 1 gives a scale of 2 by 1.
    if (_spriteRenderer && _spriteRenderer->sprite)
        GetTransform().SetLocalScale({_spriteRenderer->sprite->LocalRect().Size() / 100.0f * size, 1});
}

void RandomGameObjectChanger::Describe(TypeBuilder<RandomGameObjectChanger>& type)
{
    // With none it says so, and shows what it has as it is.
    type.Field("possiblePrefabs", &RandomGameObjectChanger::possiblePrefabs).With(Optional{});
}

void RandomGameObjectChanger::OnCreate()
{
    if (possiblePrefabs.empty()) {
        Log::Error("La liste des prefabs est vide !");
        return;
    }
    const int count = static_cast<int>(possiblePrefabs.size());
    const int shown = Random::Range(0, count);
    // Every entry is set, on or off, so one that was active in the content is hidden unless it is
    // the one drawn.
    for (int i = 0; i < count; ++i)
        possiblePrefabs[i]->SetActive(i == shown);
}

void RandomizeRotationY::Describe(TypeBuilder<RandomizeRotationY>& type)
{
    type.Field("minRotationY", &RandomizeRotationY::minRotationY).With(Ranges::Angle);
    type.Field("maxRotationY", &RandomizeRotationY::maxRotationY).With(Ranges::Angle);
}

void RandomizeRotationY::OnStart()
{
    // Replaces the whole rotation, so a tilt about another axis that the object was given is lost.
    GetTransform().SetRotation(AngleAxis(Random::Range(minRotationY, maxRotationY), Axis::Up));
}
