/*
 * Describes a texture by its size and format, and reads its pixels back through the current
 * graphics device. `Create` and `Check` put code and content under the same size check, and
 * content has a tighter range besides. `ReadImage` builds on `ReadValues`, so both work without a
 * device.
 */
#include "Engine/Graphics/Images/RenderTexture.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/GraphicsDevice.h"

REGISTER_TYPE(RenderTexture);

/// Pixels along a side, for a texture that content asks for: twice a phone's screen, at most 256 MB in half floats.
constexpr Range ContentSides{1, 4096};

namespace {

void CheckSize(Vec2Int size)
{
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Image::MaxSide)
        throw std::invalid_argument(fmt::format("a render texture cannot be {} by {} pixels", size.x, size.y));
}

} // namespace

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type)
{
    type.Base<Texture>();
    type.Field("size", &RenderTexture::_size).With(ContentSides);
    type.Field("format", &RenderTexture::_format);
    type.Check(&RenderTexture::Check);
}

void RenderTexture::Check() const
{
    CheckSize(_size);
}

Ref<RenderTexture> RenderTexture::Create(Vec2Int size, PixelFormat format, std::string name)
{
    CheckSize(size);
    const Ref<RenderTexture> texture = Asset::Create<RenderTexture>(std::move(name));
    texture->_size = size;
    texture->_format = format;
    return texture;
}

Image RenderTexture::ReadImage() const
{
    Image image(_size.x, _size.y);
    // Both sides run row after row from the bottom, so no flip is needed. Storing as `Color32`
    // clamps each channel to 0 to 1: a value of 3 becomes 255, so only `ReadValues` keeps it.
    std::ranges::transform(ReadValues(), image.Pixels().begin(), [](Vec4 value) {
        return Color{value.r, value.g, value.b, value.a};
    });
    return image;
}

std::vector<Vec4> RenderTexture::ReadValues() const
{
    if (GraphicsDevice* device = GraphicsDevice::Current())
        return device->ReadValues(*this);
    // Zeros, one for each pixel, so that the count is the same with and without a device.
    return std::vector<Vec4>(static_cast<std::size_t>(_size.x) * _size.y);
}
