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

    const Image& GetImage() const;
    void SetImage(Image image);
    /// Keeps a file's bytes and decodes them when the pixels are first wanted, which for a screen that is never shown
    /// is never. Throws `ImageError`; damage that only decoding finds is logged then, and leaves a clear image.
    void SetPng(std::string bytes);

    /// Changes with the pixels, so that the device knows when its copy is stale.
    unsigned Revision() const { return _revision; }

protected:
    void MarkChanged() { ++_revision; }

private:
    Vec2Int _size;
    /// At most one of these two holds the pixels.
    mutable std::string _png;
    mutable Image _image;
    unsigned _revision = 0;
};
