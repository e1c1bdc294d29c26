/*
 * Describes sprites to the type system, works out where a sprite lies in its texture and in the
 * world, and looks up an atlas's sprites by name. Both rectangles are computed from the fields on
 * each call, so a changed field counts at once.
 */
#include "Engine/Graphics/Images/Sprite.h"

#include "Engine/Engine.h"

REGISTER_TYPE(Sprite);
REGISTER_TYPE(SpriteAtlas);

namespace {

/// Pixels of a texture.
constexpr Range TexturePixels{0, Image::MaxSide};

} // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type)
{
    type.Field("texture", &Sprite::texture).With(Required{});
    type.Field("rect", &Sprite::rect).With(TexturePixels);
    type.Field("border", &Sprite::border).With(TexturePixels);
    // A fraction of the sprite; beyond 0 and 1 it only moves the picture.
    type.Field("pivot", &Sprite::pivot).With(Ranges::Free);
    // Its size is divided by it.
    type.Field("pixelsPerUnit", &Sprite::pixelsPerUnit).With(Range{0.001, 100000});
}

Ref<Sprite> Sprite::FromTexture(Ref<Texture> texture)
{
    // The texture is dereferenced here, so it must not be null.
    const Ref<Sprite> sprite = Create<Sprite>(texture->Name());
    sprite->texture = texture;
    sprite->rect = Rect::FromCorners({}, texture->Size());
    return sprite;
}

Rect Sprite::UvRect() const
{
    if (!texture)
        return {0, 0, 1, 1};
    // At least 1 a side, so that nothing is divided by zero. In a texture of 256 by 128, a rect
    // from (64, 0) to (128, 32) gives (0.25, 0) to (0.5, 0.25).
    const Vec2 size = glm::max(texture->Size(), 1);
    return Rect::FromCorners(rect.Min() / size, rect.Max() / size);
}

Rect Sprite::LocalRect() const
{
    // At 100 pixels per unit, 200 by 100 pixels around a central pivot reach from (-1, -0.5) to
    // (1, 0.5).
    const Vec2 size = rect.Size() / pixelsPerUnit;
    return Rect::FromCorners(-pivot * size, (1.0f - pivot) * size);
}

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type)
{
    type.Field("sprites", &SpriteAtlas::sprites).With(Required{});
}

Ref<Sprite> SpriteAtlas::Find(std::string_view name) const
{
    // Empty entries are passed over, and the first of several with one name wins.
    const auto found = std::ranges::find_if(sprites, [&](Ref<Sprite> one) { return one && one->Name() == name; });
    return found == sprites.end() ? Ref<Sprite>() : *found;
}
