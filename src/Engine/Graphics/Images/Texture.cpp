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

const Image& Texture::GetImage() const
{
    if (_png.empty())
        return _image;

    try {
        _image = Image::Decode(std::exchange(_png, {}), ImageFormat::Png);
    } catch (const ImageError& error) {
        Log::Error("{}: {}", Path(), error.what());
        _image = Image(_size.x, _size.y);
    }
    return _image;
}

void Texture::SetImage(Image image)
{
    _size = image.Size();
    _png.clear();
    _image = std::move(image);
    MarkChanged();
}

void Texture::SetPng(std::string bytes)
{
    _size = Image::Measure(bytes, ImageFormat::Png);
    _png = std::move(bytes);
    _image = {};
    MarkChanged();
}
