#pragma once

#include "Engine/Graphics/Images/Image.h"
#include "Engine/Scene/Asset.h"

/// An image that can be drawn with. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
/// Every ".png" among the content is one.
class Texture : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);

    static Ref<Texture> FromImage(Image image, std::string name = {});

    virtual Vec2Int Size() const { return _size; }
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }

    const Image& GetImage() const { return _image; }
    void SetImage(Image image);
    /// Decodes a file's bytes at once, so that damage is found when the content is imported, by a headless run that
    /// never draws as by the game. Throws `ImageError`.
    void SetPng(std::string_view bytes);

    /// Changes with the pixels, so that the device knows when its copy is stale.
    unsigned Revision() const { return _revision; }

protected:
    void MarkChanged() { ++_revision; }

private:
    Vec2Int _size;
    Image _image;
    unsigned _revision = 0;
};
