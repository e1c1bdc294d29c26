/*
 * Turns a recipe's description of ground into nested closures that tell how far a point lies
 * outside an area. `Read` follows names and lists recursively; for an object it takes one outline
 * and wraps it step by step in the modifiers that are present. A minimum of distances joins areas
 * and a maximum intersects them. The closures own copies of their numbers, so an `Area` may
 * outlive the `Areas` that read it. Prop positions are copied while reading, so copies placed
 * later do not count.
 */
#include "assetforge/Scenery/Areas.h"

#include "assetforge/Noise.h"

#include <fmt/core.h>

#include <algorithm>

namespace Forge {
namespace {

// Names, list items, "of" and the limits each add a level, so an area that leads back to itself
// ends in an error, not in endless recursion.
constexpr int MaxDepth = 16;
constexpr float FarAway = 1e4f;

// The factors 0.8 and 0.6 make a pure rotation (0.64 + 0.36 = 1), so `size` keeps its scale in
// metres.
float NoiseAt(glm::vec2 point, float size, int seed)
{
    // Turned, because the noise's own grid would show along the axes.
    const glm::vec2 turned(0.8f * point.x + 0.6f * point.y, 0.8f * point.y - 0.6f * point.x);
    return SmoothNoise(glm::vec3(turned.x, 0, turned.y) / size, seed);
}

/// The union of one shape about each of the centres.
template <class Shape>
Area AboutEach(std::vector<glm::vec2> centres, Shape shape)
{
    return [centres = std::move(centres), shape](glm::vec2 point) {
        // With no centres this stays as it is, so the area is empty.
        float distance = FarAway;
        for (const auto centre : centres)
            distance = std::min(distance, shape(point - centre));
        return distance;
    };
}

Area Oval(const Value& source)
{
    const auto half = source["oval"].Vec2(Positive) / 2.f;
    return AboutEach(ReadPoints(source["at"]), [half](glm::vec2 offset) {
        // Exact for a circle and along the axes, an estimate elsewhere. With half (4, 2) and
        // offset (6, 0), reach is 1.5 and the result 1.5 * 0.5 / 0.375 = 2. The centre would
        // divide 0 by 0, hence its own case.
        const auto reach = glm::length(offset / half);
        return reach > 0 ? reach * (reach - 1) / glm::length(offset / (half * half)) : -std::min(half.x, half.y);
    });
}

Area Box(const Value& source)
{
    const auto half = source["box"].Vec2(Positive) / 2.f;
    return AboutEach(ReadPoints(source["at"]), [half](glm::vec2 offset) {
        const auto beyond = glm::abs(offset) - half;
        // The first term counts outside the box, the second inside. With half (3, 2), offset (5,
        // 1) gives 2 + 0 and offset (1, 1) gives 0 - 1.
        return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
    });
}

Area Line(const Value& source)
{
    return [stops = ReadPoints(source["line"]), half = source["width"].Number(NotNegative) / 2](glm::vec2 point) {
        auto distance = glm::distance(point, stops.front());
        for (std::size_t i = 1; i < stops.size(); ++i) {
            const auto leg = stops[i] - stops[i - 1];
            // The lower bound keeps two equal stops from dividing by zero. The clamp below ends
            // each leg at its stops, which rounds the line's ends and joints.
            const auto share = glm::dot(point - stops[i - 1], leg) / std::max(glm::dot(leg, leg), Positive.Min);
            distance = std::min(distance, glm::distance(point, stops[i - 1] + leg * glm::clamp(share, 0.f, 1.f)));
        }
        return distance - half;
    };
}

Area Blots(const Value& source)
{
    // More cover lowers the threshold that the noise must exceed to be inside. Multiplying by the
    // size brings the difference roughly to metres, so that "grow" and soft edges can work with
    // it.
    return
        [size = source["blots"].Number(Positive), threshold = 1 - source.Number("cover", 0.5f, Fraction),
         seed = source.Integer("seed", 0)](glm::vec2 point) { return (threshold - NoiseAt(point, size, seed)) * size; };
}

Area Ragged(Area area, const Value& ragged)
{
    return [area = std::move(area), size = ragged["size"].Number(Positive), depth = ragged["depth"].Number(),
            seed = ragged.Integer("seed", 0)](glm::vec2 point) {
        // A noise of 0.5 leaves the edge in place; 0 and 1 shift the distance by the full depth
        // either way.
        return area(point) + (2 * NoiseAt(point, size, seed) - 1) * depth;
    };
}

} // namespace

std::vector<glm::vec2> ReadPoints(const Value& points)
{
    // Asking for at least one item keeps the result from being empty, which `Line` needs for
    // `stops.front()`.
    if (points.Items(1).front().IsNumber())
        return {points.Vec2()};
    std::vector<glm::vec2> read;
    for (const auto& point : points.Items())
        read.push_back(point.Vec2());
    return read;
}

Area Areas::Read(const Value& source, int depth) const
{
    if (depth > MaxDepth)
        source.Fail("this area is made from itself");
    if (source.IsText()) {
        const auto named = _recipe["areas"].Find(source.Text());
        if (!named)
            source.Fail(fmt::format("there is no area \"{}\"", source.Text()));
        return Read(*named, depth + 1);
    }
    if (source.IsList()) {
        // The union starts from an area that holds nothing, so an empty list covers no ground.
        Area all = [](glm::vec2) { return FarAway; };
        for (const auto& item : source.Items())
            all = [all, one = Read(item, depth + 1)](glm::vec2 point) { return std::min(all(point), one(point)); };
        return all;
    }

    // The order below matters: a rim follows the grown edge, raggedness frays both sides of the
    // rim, and the limits cut last, so their own edges stay unfrayed.
    auto area = ReadOutline(source, depth);
    if (const auto grow = source.Find("grow"))
        area = [area, by = grow->Number()](glm::vec2 point) { return area(point) - by; };
    // Folding the distance leaves a band on both sides of the edge: a rim of 2 keeps the points
    // within 1 of it.
    if (const auto rim = source.Find("rim"))
        area = [area, half = rim->Number(Positive) / 2](glm::vec2 point) { return std::abs(area(point)) - half; };
    if (const auto ragged = source.Find("ragged"))
        area = Ragged(area, *ragged);
    // "outside" flips the other area's sign. A point at -2 here and -1 there gets max(-2, -1) = -1
    // and stays within, but max(-2, 1) = 1 when it must be outside.
    for (const auto& [key, side] : {std::pair{"within", 1.f}, {"outside", -1.f}}) {
        if (const auto limit = source.Find(key))
            area = [area, other = Read(*limit, depth + 1), side = side](glm::vec2 point) {
                return std::max(area(point), side * other(point));
            };
    }
    return area;
}

Area Areas::ReadOutline(const Value& source, int depth) const
{
    static constexpr Option<Area (*)(const Value&)> Outlines[] = {
        {"oval", Oval}, {"box", Box}, {"line", Line}, {"blots", Blots}};
    // The first key found in this order wins.
    for (const auto& [key, read] : Outlines)
        if (source.Find(key))
            return read(source);
    if (const auto names = source.Find("near"))
        return ReadSurroundings(*names);
    if (const auto other = source.Find("of"))
        return Read(*other, depth + 1);
    // Without an outline the area is everywhere, so limits can stand alone.
    return [](glm::vec2) { return -FarAway; };
}

// Measures to the nearest copy's position and so never falls below 0: "grow" is what gives the
// area an inside, such as 3 for all that is nearer than 3 metres.
Area Areas::ReadSurroundings(const Value& names) const
{
    std::vector<glm::vec2> places;
    for (const auto& name : names.OneOrMany()) {
        const auto prop = std::ranges::find(_props, name.Text(), &Prop::Name);
        if (prop == _props.end())
            name.Fail(fmt::format("there is no prop \"{}\"", name.Text()));
        for (const auto& copy : prop->Copies)
            places.emplace_back(copy.Position.x, copy.Position.z);
    }
    return AboutEach(std::move(places), [](glm::vec2 offset) { return glm::length(offset); });
}

} // namespace Forge
