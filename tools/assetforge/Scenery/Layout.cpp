/*
 * Builds the props of a recipe and decides where their copies stand. Each layout entry yields
 * spots from a list, a row or a grid; `Place` then shifts, turns and sizes each spot by dice and
 * drops those that fail the chance, the area or the room test. Entries share the props and the
 * footprints taken so far, so their order matters. All props must be read before the first entry,
 * which refers to them by index, and `TakeProps` comes last because it empties the layout.
 */
#include "assetforge/Scenery/Layout.h"

#include "assetforge/Models/Parts.h"
#include "assetforge/Noise.h"

#include <fmt/core.h>

#include <algorithm>

namespace Forge {
namespace {

// The lower limit keeps divisions by a spacing finite and the number of spots within reason.
constexpr Range SpacingRange{0.1f};

/// Where a copy is to stand, and the way it faces there in degrees.
struct Spot {
    glm::vec2 At;
    float Turn = 0;
};

// The circle of ground that a placed copy keeps for itself.
struct Footprint {
    glm::vec2 At;
    float Radius;
};

Prop ReadProp(const Value& source, const Palette& palette)
{
    // Marking a prop as litter turns its shadows off, which also makes the baker merge its copies
    // into the ground mesh.
    Prop prop{
        .Name = source.Key(), .Shape = BuildParts(source, Skeleton(), palette), .CastsShadows = !source.Flag("litter")};
    if (prop.Shape.empty())
        source.Fail("the prop has no triangles");
    if (const auto lamp = source.Find("lamp"))
        prop.Light = Lamp{(*lamp)["at"].Vec3(), palette.With(source).LinearColor((*lamp)["color"]),
                          (*lamp)["range"].Number(Positive)};
    return prop;
}

/// Each is [x, z] or [x, z, turn].
std::vector<Spot> Listed(const Value& list)
{
    std::vector<Spot> spots;
    // A list that begins with a number is itself one spot: [3, 4] is one, [[3, 4], [5, 6, 90]] are
    // two.
    for (const auto& item : list.Items(1).front().IsNumber() ? std::vector{list} : list.Items()) {
        // Anything but two numbers is asked for as three, so a fourth is an error.
        const auto numbers = item.Tuple(item.Items(2).size() == 2 ? 2 : 3);
        spots.push_back({{numbers[0].Number(), numbers[1].Number()}, numbers.size() == 3 ? numbers[2].Number() : 0});
    }
    return spots;
}

/// Evenly along each leg, with the prop's x axis pointing down it.
std::vector<Spot> InRow(const Value& entry)
{
    const auto stops = ReadPoints(entry["along"]);
    const auto spacing = entry["every"].Number(SpacingRange);
    std::vector<Spot> spots;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const auto leg = stops[i] - stops[i - 1];
        // The spacing stretches to fit a whole number of steps, at least one. A leg of 10 with
        // every 3 gets 3 copies, at about 1.67, 5 and 8.33: half a step from the ends, so that two
        // legs do not both put a copy on their common stop.
        const auto count = std::max(std::round(glm::length(leg) / spacing), 1.f);
        for (int step = 0; step < int(count); ++step)
            spots.push_back(
                {stops[i - 1] + leg * (float(step) + 0.5f) / count, glm::degrees(std::atan2(-leg.y, leg.x))});
    }
    return spots;
}

/// Over the whole ground, in rows that are staggered like bricks.
std::vector<Spot> InGrid(const Value& entry, const Value& ground)
{
    const auto from = ground["from"].Vec2();
    const auto spacing = entry["every"].Vec2(SpacingRange);
    // Cut down to whole cells, so a remainder at the far side stays bare.
    const glm::ivec2 count((ground["to"].Vec2() - from) / spacing);
    std::vector<Spot> spots;
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column)
            spots.push_back({from + spacing * glm::vec2(float(column) + (row % 2 == 0 ? 0.25f : 0.75f), row)});
    return spots;
}

class Layout {
public:
    Layout(const Value& recipe, const Palette& palette) : _recipe(recipe)
    {
        // `_props` and `_radii` grow together, so one index serves both.
        for (const auto& source : recipe.Members("props")) {
            _props.push_back(ReadProp(source, palette));
            _radii.push_back(source.Number("room", 0, NotNegative));
        }
    }

    /// Each entry rolls its own dice, so that editing one does not reshuffle the others.
    void Place(const Value& entry, std::uint32_t seed)
    {
        const auto choices = ReadChoices(entry["prop"]);
        const auto within = entry.Find("in");
        // Read now, so "near" sees the copies of earlier entries but none of this one. Without
        // "in" the function is empty and is tested for that before it is called.
        const auto area = within ? Areas(_recipe, _props).Read(*within) : Area();
        const bool isStrewn = !entry.Find("at") && !entry.Find("along");
        const auto spots = isStrewn           ? InGrid(entry, _recipe["ground"])
                           : entry.Find("at") ? Listed(entry["at"])
                                              : InRow(entry);
        const auto stray = entry.Number("stray", isStrewn ? entry["every"].Vec2().x / 2 : 0, NotNegative);
        const auto turn = entry.Number("turn", 0);
        const auto spin = entry.Number("spin", isStrewn ? 180 : 0, NotNegative);
        const auto lean = entry.Number("lean", 0, NotNegative);
        const auto height = entry.Number("height", 0);
        // The two numbers are the smallest and largest size, not axes; a copy is scaled evenly.
        const auto scale = entry.Vec2("scale", {1, 1}, Positive);
        const auto chance = entry.Number("chance", 1, Fraction);

        Dice dice(seed + entry.Integer("seed", 0));
        const auto share = [&] { return (dice.Signed() + 1) / 2; };
        // Every spot of an entry uses up the same number of rolls, even when it is dropped,
        // because the chance is rolled before the other tests. A change of chance or area thus
        // leaves the remaining spots where they were.
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const auto at = spots[i].At + glm::vec2(dice.SignedVector()) * stray;
            const auto angles = dice.SignedVector() * glm::vec3(lean, spin, lean);
            const auto size = glm::mix(scale.x, scale.y, share());
            // Listed spots take the props in turn (two names give first, second, first), all
            // others by dice.
            const auto choice = choices[(entry.Find("at") ? i : dice.Next()) % choices.size()];
            const Footprint footprint{at, _radii[choice] * size};
            // Only strewn copies give way. Listed ones and rows stand regardless, yet their
            // footprints still hold off what is strewn later.
            if (share() > chance || (area && area(at) > 0) || (isStrewn && !HasRoomFor(footprint)))
                continue;
            const auto rotation = FromEuler(angles + glm::vec3(0, spots[i].Turn + turn, 0));
            _props[choice].Copies.push_back({{at.x, height, at.y}, rotation, glm::vec3(size)});
            // A prop without "room" claims nothing, though when strewn it still avoids the circles
            // of others.
            if (footprint.Radius > 0)
                _taken.push_back(footprint);
        }
    }

    Scenery TakeProps() { return std::move(_props); }

private:
    // Returns indexes into `_props`. An empty list is an error, since `Place` takes a remainder by
    // the count; a name given twice is twice as likely when rolled.
    std::vector<std::size_t> ReadChoices(const Value& names) const
    {
        std::vector<std::size_t> choices;
        for (const auto& name : names.IsList() ? names.Items(1) : std::vector{names}) {
            const auto prop = std::ranges::find(_props, name.Text(), &Prop::Name);
            if (prop == _props.end())
                name.Fail(fmt::format("there is no prop \"{}\"", name.Text()));
            choices.push_back(prop - _props.begin());
        }
        return choices;
    }

    bool HasRoomFor(const Footprint& wanted) const
    {
        return std::ranges::none_of(_taken, [&](const Footprint& taken) {
            // Circles may touch: radii of 1 and 0.5 need a distance of 1.5 or more.
            return glm::distance(taken.At, wanted.At) < taken.Radius + wanted.Radius;
        });
    }

    Value _recipe;
    Scenery _props;
    /// One for each prop.
    std::vector<float> _radii;
    std::vector<Footprint> _taken;
};

} // namespace

Scenery LayOutProps(const Value& recipe, const Palette& palette)
{
    Layout layout(recipe, palette);
    // A fixed start gives the same layout on each run. Seeds go out in order, so an inserted entry
    // changes those of the entries after it.
    Dice seeds(0);
    for (const auto& entry : recipe.OneOrMany("layout"))
        layout.Place(entry, seeds.Next());
    return layout.TakeProps();
}

} // namespace Forge
