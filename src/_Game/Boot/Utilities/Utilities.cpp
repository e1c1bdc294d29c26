/*
 * Gives the game its helpers for angles, grid directions, weighted draws, particles, colours,
 * transforms and text. They are free functions that keep no state of their own, though the random
 * ones advance the shared generator. A few build on others here: the draw of several indices
 * repeats the single draw, and Clean asks IsClutter about each character that it decodes.
 */
#include "_Game/Boot/Utilities/Utilities.h"

#include "Engine/Core/Text/Utf8.h"
#include "Engine/Graphics/Effects/ParticleSystem.h"
#include "Engine/Graphics/Images/Texture.h"
#include "Engine/Scene/Content/ContentFiles.h"
#include "Engine/Scene/SceneObject.h"

#include <numeric>

namespace Utilities {

namespace {

constexpr float FullTurn = 2 * Math::Pi;

/// Whether it is no letter, number, punctuation, symbol or separator. The marks inside a script's own block, such as
/// its vowel signs, are part of its spelling and are not listed.
bool IsClutter(char32_t code)
{
    // Both ends of a range count. Tabs and line breaks fall in the first one, so Clean joins the
    // lines of a text, and the loss of the joiner 0x200D splits joined emoji into their parts.
    constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {0x0000, 0x001F},    // controls
        {0x007F, 0x009F},    // more controls
        {0x00AD, 0x00AD},    // the soft hyphen
        {0x0300, 0x036F},    // combining accents
        {0x1AB0, 0x1AFF},    // more combining accents
        {0x1DC0, 0x1DFF},    // yet more
        {0x200B, 0x200F},    // joiners and direction marks
        {0x202A, 0x202E},    // direction overrides
        {0x2060, 0x206F},    // invisible operators
        {0x20D0, 0x20FF},    // combining marks for symbols
        {0xE000, 0xF8FF},    // private use
        {0xFE00, 0xFE0F},    // variation selectors
        {0xFE20, 0xFE2F},    // combining half marks
        {0xFEFF, 0xFEFF},    // the byte order mark
        {0xFFF0, 0xFFFB},    // annotation marks
        {0xE0000, 0x10FFFF}, // tags, and more private use
    };
    return std::ranges::any_of(Ranges, [code](auto range) { return range.first <= code && code <= range.second; });
}

} // namespace

float GetAngleOffset(int index, float angle, int count, bool random)
{
    const float half = angle / 2;
    if (random)
        return Random::Range(-half, half);
    // Four shots in a fan of 90 degrees point at -45, -15, 15 and 45. The test of count keeps a
    // single shot from dividing by zero.
    return Math::Lerp(-half, half, count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0);
}

Vec2 RotateVector(Vec2 v, float angle)
{
    const float sin = std::sin(glm::radians(angle));
    const float cos = std::cos(glm::radians(angle));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float NormalizeAngle(float angle)
{
    // So -90 becomes 270, and 360 becomes 0.
    return Math::Repeat(angle, 360);
}

float RoundToOneDecimal(float value)
{
    // In the default rounding mode 0.25 becomes 2.5, then 2, and so 0.2, while 0.75 goes up to
    // 0.8.
    return std::nearbyint(value * 10) * 0.1f;
}

Vec2Int Convert(Vec2Int coordinate, Vec2Int direction)
{
    // With the coordinate (3, 7), a direction of (1, 0) gives (7, 3), and (0, 1) gives (3, 7)
    // back.
    return {direction.x != 0 ? coordinate.y : coordinate.x, direction.y != 0 ? coordinate.y : coordinate.x};
}

Vec2Int Turn(Vec2Int vector, bool right)
{
    // With y upwards, (0, 1) turned right gives (1, 0), and that gives (0, -1). A diagonal loses
    // its y: (1, 1) turned right is (0, -1) as well.
    const int clockwise = right ? 1 : -1;
    if (vector.x == 1 || vector.x == -1)
        return {0, -vector.x * clockwise};
    if (vector.y == 1 || vector.y == -1)
        return {vector.y * clockwise, 0};
    return vector;
}

Vec3 GetPointInRange(float range)
{
    return {Random::Range(-range, range), Random::Range(-range, range), Random::Range(-range, range)};
}

Vec3 GetPointOnCircle(float radius, float time)
{
    const float sin = std::sin(FullTurn * time);
    const float cos = std::cos(FullTurn * time);
    // The vector before scaling is √2 long, so the circle's true radius is about 1.41 times
    // `radius`. With a radius of 2, time 0 gives (2, 0, 2) and time 0.25 gives (2, 0, -2).
    return Vec3(cos + sin, 0, cos - sin) * radius;
}

Vec3 GetPointOnCircle(float radius)
{
    return Normalized(Vec3{std::cos(FullTurn * Random::Value()), 0, std::sin(FullTurn * Random::Value())}) * radius;
}

int Loot(std::span<const float> weights)
{
    const float draw = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    float sum = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        sum += weights[i];
        // With weights 1, 2 and 1, a draw of 2.5 passes the sum 1 and stops at 3, which is index
        // 1. The comparison is strict so that a weight of zero is not drawn, even by a draw of 0.
        if (draw < sum)
            return i;
    }
    return -1;
}

std::vector<int> Loot(std::vector<float>& weights, int count)
{
    // Holds the original index of each weight still in the list, so both lists must lose the same
    // position. From three weights, position 0 and then position 1 give the indices 0 and 2.
    std::vector<int> indices(weights.size());
    std::iota(indices.begin(), indices.end(), 0);

    std::vector<int> drawn;
    for (int draw = 0; draw < count && !weights.empty(); ++draw) {
        // A draw that gives nothing still uses up its turn, so fewer than `count` may come back,
        // and weights that are all zero end the loop with none.
        if (const int position = Loot(weights); position >= 0) {
            drawn.push_back(indices[position]);
            indices.erase(indices.begin() + position);
            weights.erase(weights.begin() + position);
        }
    }
    return drawn;
}

int Rand(Vec2Int range)
{
    return Random::Range(range.x, range.y);
}

float Rand(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

void Play(std::span<const Ref<ParticleSystem>> systems)
{
    for (const Ref<ParticleSystem> system : systems)
        system->Play();
}

void Replay(std::span<const Ref<ParticleSystem>> systems)
{
    for (const Ref<ParticleSystem> system : systems) {
        system->Clear();
        system->Play();
    }
}

void Stop(std::span<const Ref<ParticleSystem>> systems)
{
    for (const Ref<ParticleSystem> system : systems)
        system->Stop();
}

Color Multiply(Color color, float ratio)
{
    return (color * ratio).WithAlpha(1);
}

Color SetAlpha(Color color, float opacity)
{
    return color.WithAlpha(opacity);
}

std::vector<std::vector<Color>> GetPixelColors(const Texture& texture)
{
    const Image& image = texture.GetImage();
    std::vector<std::vector<Color>> columns(image.Width());
    for (int x = 0; x < image.Width(); ++x) {
        for (int y = 0; y < image.Height(); ++y)
            columns[x].push_back(image.Pixel(x, y));
    }
    return columns;
}

void SetParentAndReset(Transform& transform, Ref<Transform> parent)
{
    transform.SetParent(parent);
    // Set after the move, since a local pose is measured from the parent in place.
    transform.SetLocalPose(Vec3(), Quat(), Vec3(1));
}

bool IsYourself(const Transform& transform, const Transform& thing)
{
    // The activity test is for what lies below; the transform itself counts even when inactive.
    return &thing == &transform || (thing.IsChildOf(transform) && thing.GetSceneObject().IsActiveInHierarchy());
}

int Find(std::string_view str, std::string_view chars)
{
    const std::size_t at = str.find(chars);
    // npos is larger than any size, so one comparison covers a failed search as well as an empty
    // text, where empty `chars` would be found at 0. In any other text, empty `chars` give 0.
    return at < str.size() ? static_cast<int>(at) : -1;
}

bool Remove(std::string_view str, std::string_view chars)
{
    return Find(str, chars) >= 0;
}

std::string Clean(std::string_view str)
{
    std::string clean;
    while (!str.empty()) {
        const Utf8::Character character = Utf8::First(str);
        // A genuine replacement character takes three bytes in UTF-8, so a length of 1 tells a bad
        // byte from one that was written in the text, which is kept.
        const bool isStrayByte = character.code == Utf8::Replacement && character.length == 1;
        if (!isStrayByte && !IsClutter(character.code))
            clean += str.substr(0, character.length);
        // Kept or not, the character must be consumed here, or the loop would never end.
        str.remove_prefix(character.length);
    }
    return clean;
}

std::string FileOf(const Asset& asset)
{
    // One written in place is known by its place in the file that holds it, which names the file already.
    const std::string path = asset.Path();
    return path.find(".json") != std::string::npos ? path : path + ContentFiles::AssetExtension;
}

} // namespace Utilities
