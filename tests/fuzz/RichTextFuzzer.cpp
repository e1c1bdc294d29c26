// Reads the input as rich text, lays it out in a box that it must wrap and shrink for, and paints it.

#include "Engine/UI/Text/TextPainter.h"
#include "Sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const Sandbox sandbox;

    TextLayout layout;
    layout.SetText({.text = {data, size},
                    .font = Resources::Require<Font>("Fonts/Main"),
                    .sprites = Resources::Require<SpriteAtlas>("Sprites/UI"),
                    .minFontSize = 12,
                    .wrap = true});
    layout.Place(Rect::FromCorners({}, {400, 200}));

    for (const PlacedCharacter& character : layout.Characters()) {
        Demand(character.offset < size, "a character comes from the text");
        Demand(std::isfinite(character.pen.x) && std::isfinite(character.pen.y), "a character has a place");
    }
    Demand(layout.OffsetNearest(layout.GapAt(size / 2)) <= size, "a caret stays in the text");

    DrawList list;
    const TextStyle style;
    TextPainter{layout.Characters(), layout.Scale(), style, Color::White, Color::White}.Paint(list, {});
    return 0;
}
