/*
 * Draws each sprite on a canvas of its own, packs them all into one atlas and writes an index of
 * where they lie. Layers may be groups, which are walked recursively while palettes and placements
 * are handed down. Before a sprite is pasted, its clear pixels take on nearby colours and its
 * outermost pixels are repeated around it. The index gives the sprite's rectangle without that
 * margin.
 */
#include "assetforge/Sprites/SpriteBaker.h"

#include "assetforge/Images/Packing.h"
#include "assetforge/Images/Png.h"
#include "assetforge/Portraits/Portrait.h"
#include "assetforge/Recipes/Recipe.h"
#include "assetforge/Sprites/Canvas.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <deque>

namespace Forge {
namespace {

/// Enough to keep neighbours apart down to a quarter of the size.
constexpr int Margin = 4;
constexpr Range SideRange{1, 2048};

using Image = Grid<glm::vec4>;

struct Sprite {
    std::string Name;
    Image Pixels;
    /// Left, bottom, right, top.
    glm::ivec4 Border;
};

glm::ivec4 ReadBorder(const Value& sprite, glm::ivec2 size)
{
    const auto value = sprite.Find("border");
    if (!value)
        return {};
    glm::ivec4 border;
    // One number serves for all four sides; otherwise there must be four.
    for (int side = 0; side < 4; ++side)
        border[side] = (value->IsNumber() ? *value : value->Tuple(4)[side]).Integer(NotNegative);
    // At least one column and one row must remain: at a width of 16, borders of 8 and 7 pass, but
    // 8 and 8 do not.
    if (border[0] + border[2] >= size.x || border[1] + border[3] >= size.y)
        value->Fail("the border leaves nothing to stretch");
    return border;
}

/// `enclosing` are the groups around it, the innermost first.
void PaintLayers(Canvas& canvas, const Value& group, Recipe& recipe, const Palette& inherited,
                 std::deque<Value> enclosing = {})
{
    const auto palette = inherited.With(group);
    if (const auto layers = group.Find("layers")) {
        // The list was passed by value, so this group is added for its own layers and not for its
        // siblings.
        enclosing.push_front(group);
        for (const auto& layer : layers->Items())
            PaintLayers(canvas, layer, recipe, palette, enclosing);
    } else if (group.Find("model")) {
        // The portrait is rendered for the whole canvas and brings its own colours. The placements
        // of enclosing groups are not applied to its silhouette here.
        const auto portrait = RenderPortrait(group, recipe, palette, canvas.Pixels().Size());
        canvas.Paint(portrait.Silhouette, group, palette, portrait.Colors);
    } else {
        auto figure = ReadFigure(group, recipe, canvas.Pixels().Size());
        // Goes from the innermost group outwards, so that each one moves what the groups inside it
        // have already placed. Another order would turn and scale about the wrong origins.
        for (const auto& outer : enclosing)
            figure = Place(figure, outer);
        canvas.Paint(figure, group, palette);
    }
}

Sprite DrawSprite(const Value& sprite, Recipe& recipe, const Palette& palette)
{
    const glm::ivec2 size(sprite["size"].Vec2(SideRange));
    Canvas canvas(size);
    for (const auto& layer : sprite["layers"].Items(1))
        PaintLayers(canvas, layer, recipe, palette.With(sprite));
    return {sprite.Key(), canvas.Pixels(), ReadBorder(sprite, size)};
}

/// Gives each clear pixel the colour of the nearest painted one, so that filtering draws no dark fringe.
void BleedColor(Image& image)
{
    Grid<char> colored(image.Size());
    std::deque<glm::ivec2> frontier;
    image.ForEach([&](glm::ivec2 at) {
        colored[at] = image[at].a > 0;
        if (colored[at])
            frontier.push_back(at);
    });
    // Spreads from all painted pixels at once, one step further each round, so the first colour to
    // arrive is from a nearest one, counted in steps along rows and columns. An image with nothing
    // painted is left alone.
    for (; !frontier.empty(); frontier.pop_front()) {
        const auto from = frontier.front();
        for (const auto step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            if (const auto to = from + step; image.Contains(to) && !colored[to]) {
                // Alpha stays 0, so the sprite looks the same.
                image[to] = {glm::vec3(image[from]), 0};
                // Marked when queued, so that no pixel enters the queue twice.
                colored[to] = true;
                frontier.push_back(to);
            }
        }
    }
}

/// Repeats the outermost pixels across the margin, so that a sprite painted to its very edge stays solid there.
Image WithMargin(const Image& image)
{
    Image padded(image.Size() + 2 * Margin);
    // A side of 10 becomes 18: positions 0 to 4 read pixel 0, and 13 to 17 read pixel 9.
    padded.ForEach([&](glm::ivec2 at) { padded[at] = image[glm::clamp(at - Margin, {0, 0}, image.Size() - 1)]; });
    return padded;
}

} // namespace

Products BakeSprites(Recipe& recipe)
{
    const auto palette = Palette().With(recipe.Root());
    std::vector<Sprite> sprites;
    std::vector<glm::ivec2> sizes;
    for (const auto& sprite : recipe.Root()["sprites"].Members()) {
        sprites.push_back(DrawSprite(sprite, recipe, palette));
        sizes.push_back(sprites.back().Pixels.Size());
    }

    // Corners are matched to sprites by position, so the sizes must stay in the sprites' order.
    const auto packing = Pack(sizes, Margin);
    Image atlas(packing.Size, glm::vec4(0));
    std::vector<std::string> index;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        auto& [name, pixels, border] = sprites[i];
        const auto corner = packing.Corners[i];
        // Must come before the margin is added, so that the margin repeats the spread colours too.
        BleedColor(pixels);
        atlas.Paste(WithMargin(pixels), corner - Margin);
        index.push_back(fmt::format(R"({{"name":{},"rect":[{},{},{},{}],"border":[{},{},{},{}]}})", QuoteJson(name),
                                    corner.x, corner.y, sizes[i].x, sizes[i].y, border[0], border[1], border[2],
                                    border[3]));
    }
    return {{".png", EncodePng(atlas)},
            {".atlas.json", fmt::format("{{\"sprites\":[\n{}\n]}}", fmt::join(index, ",\n"))}};
}

} // namespace Forge
