/*
 * New pixels, from an image or from PNG bytes, go through `SetImage`, which keeps size, image and
 * revision in step.
 */
#include "Engine/Graphics/Images/Texture.h"

#include "Engine/Engine.h"

REGISTER_TYPE(Texture);

void Texture::Describe(TypeBuilder<Texture>&) {}

Ref<Texture> Texture::FromImage(Image image, std::string name)
{
    const Ref<Texture> texture = Create<Texture>(std::move(name));
    texture->SetImage(std::move(image));
    return texture;
}

void Texture::SetImage(Image image)
{
    // Taken first, since the move below may empty `image`.
    _size = image.Size();
    _image = std::move(image);
    MarkChanged();
}

void Texture::SetPng(std::string_view bytes)
{
    SetImage(Image::Decode(bytes, ImageFormat::Png));
}
