#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Graphics/Images/Texture.h"

/// A named part of a texture. Content refers to one of an atlas as "Sprites/UI#Panel", and to the whole of a lone
/// image by the image's own path.
class Sprite final : public Asset {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    /// All of the texture, under its name.
    static Ref<Sprite> FromTexture(Ref<Texture> texture);

    /// `rect` in texture coordinates.
    Rect UvRect() const;
    /// Its extent in world units, around the pivot.
    Rect LocalRect() const;

    Ref<Texture> texture;
    /// In pixels from the texture's bottom left.
    Rect rect;
    /// The pixels at the left, bottom, right and top that slicing does not stretch.
    Vec4 border;
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
};

/// The sprites that share one texture: an ".atlas.json" file and the ".png" beside it.
class SpriteAtlas final : public Asset {
public:
    static void Describe(TypeBuilder<SpriteAtlas>& type);

    /// Empty when it has none of that name.
    Ref<Sprite> Find(std::string_view name) const;

    std::vector<Ref<Sprite>> sprites;
};
