/*
 * Registers importers for a ".png" image and for the ".atlas.json" file that cuts it into sprites.
 * The image becomes a texture and one sprite of its whole area. The atlas fetches that texture by
 * the content path that both share, then adds a named sprite for each entry.
 */
#include "Engine/Core/System/Files.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/Scene/Content/ContentNode.h"
#include "Engine/Scene/Content/Importer.h"

namespace {

constexpr const char* AtlasExtension = ".atlas.json";

void ImportImage(Import& import)
{
    Texture& texture = import.Add<Texture>();
    texture.SetPng(Files::Read(import.File()));

    Sprite& whole = import.Add<Sprite>();
    whole.texture = texture;
    // Needs the size, so the PNG must have been set first.
    whole.rect = Rect::FromCorners({}, texture.Size());
}

Sprite& ImportSprite(Import& import, const ContentNode& node, Ref<Texture> texture)
{
    node.AllowOnly({"name", "rect", "border"});
    const auto name = node.Member("name");
    const auto rect = node.Member("rect");
    if (!name || !rect)
        node.Fail("a sprite needs a name and a rect");

    Sprite& sprite = import.Add<Sprite>(name->As<std::string>());
    sprite.texture = texture;
    sprite.rect = rect->As<Rect>();
    if (const auto border = node.Member("border"))
        sprite.border = border->As<Vec4>();

    // The smallest gap between the rect and the image's edges, negative if it sticks out. In an
    // image 64 wide, a rect from x 40 to 72 leaves min(40, -8) = -8 and is refused; one that
    // touches the edge leaves 0 and passes.
    const Vec2 room = glm::min(sprite.rect.Min(), Vec2(texture->Size()) - sprite.rect.Max());
    if (std::min(room.x, room.y) < 0)
        rect->Fail("it lies outside the image");
    return sprite;
}

/// More than any sheet of sprites holds, and few enough that checking each against the image stays quick.
constexpr std::size_t MostSprites = 1000;

void ImportAtlas(Import& import)
{
    const ContentNode file = ContentNode::Open(import.ContentPath() + AtlasExtension);
    file.AllowOnly({"sprites"});
    const Ref<Texture> texture = Resources::Require<Texture>(import.ContentPath());

    SpriteAtlas& atlas = import.Add<SpriteAtlas>();
    if (const auto sprites = file.Member("sprites")) {
        for (const ContentNode& node : sprites->Items(MostSprites))
            atlas.sprites.emplace_back(ImportSprite(import, node, texture));
    }
}

// The image comes first, so that an atlas that asks for it does not meet itself.
const Importer imageImporter(".png", &ImportImage);
const Importer atlasImporter(AtlasExtension, &ImportAtlas);

} // namespace
