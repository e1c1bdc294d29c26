#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Math.h"
#include "Engine/Core/Math/Random.h"
#include "PlinkardTools/Core/Extensions/RectTransformX.h"

class Asset;
class ConfigurableJoint;
class ParticleSystem;
class Texture;

/// The game's small general helpers. All that is random here draws from the game's generator.
namespace Utilities {

// Angles and vectors

/// Where shot `index` of `count` points in a fan of `angle` degrees: evenly from its left edge to its right one, a
/// single shot on the left edge, or anywhere in it when `random`.
float GetAngleOffset(int index, float angle, int count, bool random);
/// Counter-clockwise, in degrees.
Vec2 RotateVector(Vec2 v, float angle);
/// Into [0, 360).
float NormalizeAngle(float angle);
/// Halves go to the even tenth.
float RoundToOneDecimal(float value);

/// On each axis, the coordinate's y where the direction runs along that axis, and its x where it does not.
Vec2Int Convert(Vec2Int coordinate, Vec2Int direction);
/// A quarter turn of a grid direction, whose x counts first. With no component of 1 or -1, it stays as it is.
Vec2Int Turn(Vec2Int vector, bool right);

/// Anywhere in a cube that reaches `range` each way.
Vec3 GetPointInRange(float range);
/// Goes once round a circle on the ground, through (radius, 0, radius), as `time` goes from 0 to 1.
Vec3 GetPointOnCircle(float radius, float time);
/// A random point on the ground at that distance.
Vec3 GetPointOnCircle(float radius);

// Draws and lists

/// An index drawn by its weight's share of the total. -1 when there is no weight, or the draw is the total itself.
int Loot(std::span<const float> weights);
/// Up to `count` different indices into the list as it was, in the order drawn. Their weights are taken out of it.
std::vector<int> Loot(std::vector<float>& weights, int count);

/// From x up to, but without, y.
int Rand(Vec2Int range);
/// From x to y.
float Rand(Vec2 range);

/// Throws `std::invalid_argument` for an empty list.
template <std::ranges::random_access_range List>
auto Rand(const List& list)
{
    if (std::empty(list))
        throw std::invalid_argument("The provided array is of zero size.");
    return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
bool Inside(int index, const List& list)
{
    return index >= 0 && index < std::ssize(list);
}

/// Moves on by one element every `jump` indices, and wraps round both ends. Throws `std::invalid_argument` for an
/// empty list.
template <class List>
auto Loop(const List& list, int index, int jump = 1)
{
    if (std::empty(list))
        throw std::invalid_argument("An empty list cannot be looped over");
    const auto count = std::ssize(list);
    return list[(Math::FloorToInt(static_cast<double>(index) / jump) % count + count) % count];
}

template <class T>
void Shuffle(std::vector<T>& list)
{
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i)
        std::swap(list[i], list[Random::Range(i, count)]);
}

// Particles and colours

void Play(std::span<const Ref<ParticleSystem>> systems);
/// Clears them first.
void Replay(std::span<const Ref<ParticleSystem>> systems);
void Stop(std::span<const Ref<ParticleSystem>> systems);

/// Darker or lighter, and opaque.
Color Multiply(Color color, float ratio);
Color SetAlpha(Color color, float opacity);
/// Indexed by x, then y.
std::vector<std::vector<Color>> GetPixelColors(const Texture& texture);

// Transforms

/// Puts it at its new parent's origin, unturned and unscaled.
void SetParentAndReset(Transform& transform, Ref<Transform> parent);
/// Whether `thing` is the transform itself or an active one below it.
bool IsYourself(const Transform& transform, const Transform& thing);

using PlinkardTools::Core::Extensions::RectTransformX::SetBottom;
using PlinkardTools::Core::Extensions::RectTransformX::SetLeft;
using PlinkardTools::Core::Extensions::RectTransformX::SetRight;
using PlinkardTools::Core::Extensions::RectTransformX::SetTop;

// Physics

enum class Space { World, Self };

/// Whether something solid, other than itself, lies within `distance` beneath it.
bool IsGrounded(const Transform& transform, float distance = 1, Vec3 offset = {});

/// These drive a jointed body towards a rotation, given the one that it had at rest. A joint that is configured for
/// the other space is an error, but is driven all the same.
void SetTargetRotation(ConfigurableJoint& joint, Quat targetWorldRotation, Quat startWorldRotation);
void SetTargetRotationLocal(ConfigurableJoint& joint, Quat targetLocalRotation, Quat startLocalRotation);
void SetTargetRotationInternal(ConfigurableJoint& joint, Quat target, Quat start, Space space);

// Text

/// The byte at which `chars` first occurs, or -1. Nothing occurs in an empty text.
int Find(std::string_view str, std::string_view chars);
/// Whether there is anything to remove: the text itself is left alone.
bool Remove(std::string_view str, std::string_view chars);
/// Without control and formatting characters, private-use ones, loose accents, or bytes that are not UTF-8.
std::string Clean(std::string_view str);

// Content

/// Where content wrote the asset, for a message that a modder can act on: "Mobs/Walker.asset.json", or
/// "Levels/Level1.asset.json: Arenas[0]" for one written in place inside another.
std::string FileOf(const Asset& asset);

} // namespace Utilities
