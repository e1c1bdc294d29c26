#include "Engine/Backend/Gl/GlImage.h"

#include "Engine/Backend/Gl/GlCommands.h"

namespace {

/// Smaller levels than these would mix the neighbours in an atlas.
constexpr int MaxLevels = 4;

Color32 Premultiplied(Color32 pixel)
{
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    return pixel;
}

Color32 Straight(Color32 pixel)
{
    if (pixel.a == 0 || pixel.a == 255)
        return pixel;
    const Color color = pixel.ToColor();
    return (color * (1 / color.a)).WithAlpha(color.a);
}

Vec2Int CheckedSize(Vec2Int size, std::string_view name)
{
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (size.x <= maxSide && size.y <= maxSide)
        return glm::max(size, 1);
    throw std::runtime_error(fmt::format("{} has a side above this device's limit of {} pixels", name, maxSide));
}

} // namespace

GlImage::GlImage(const Texture& texture) : _size(CheckedSize(texture.Size(), texture.Path()))
{
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        _format = target->Format();
        Allocate();
    } else if (texture.GetImage().IsEmpty()) {
        Allocate();
    } else {
        Upload(texture.GetImage());
    }
}

GlImage::GlImage(Vec2Int size, PixelFormat format) : _size(CheckedSize(size, "The screen")), _format(format)
{
    Allocate();
}

void GlImage::Allocate()
{
    // Zeroed by an upload: a clear would disturb the pass that first samples this image.
    const bool isBytes = _format == PixelFormat::Bytes;
    const std::vector<Color32> zeros(static_cast<std::size_t>(_size.x) * _size.y * (isBytes ? 1 : 2));
    _texture = Gl::CreateTexture(_size, isBytes ? GL_RGBA8 : GL_RGBA16F, GL_LINEAR);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, isBytes ? GL_UNSIGNED_BYTE : GL_HALF_FLOAT,
                    zeros.data());

    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

void GlImage::Upload(const Image& image)
{
    std::vector<Color32> pixels(image.Pixels().size());
    std::ranges::transform(image.Pixels(), pixels.begin(), Premultiplied);

    const int levels = std::min<int>(MaxLevels, std::bit_width<unsigned>(std::max(_size.x, _size.y)));
    _texture = Gl::CreateTexture(_size, GL_RGBA8, GL_LINEAR, levels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void GlImage::BindFramebuffer(GLenum target) const
{
    glBindFramebuffer(target, _framebuffer);
    if (target != GL_READ_FRAMEBUFFER)
        glViewport(0, 0, _size.x, _size.y);
}

Image GlImage::ReadImage() const
{
    Image image(_size.x, _size.y);
    BindFramebuffer(GL_READ_FRAMEBUFFER);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    std::ranges::transform(image.Pixels(), image.Pixels().begin(), Straight);
    return image;
}

std::vector<Vec4> GlImage::ReadValues() const
{
    std::vector<Vec4> values(static_cast<std::size_t>(_size.x) * _size.y);
    if (_format == PixelFormat::Bytes) {
        const Image image = ReadImage();
        std::ranges::transform(image.Pixels(), values.begin(),
                               [](Color32 pixel) { return Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f; });
        return values;
    }

    BindFramebuffer(GL_READ_FRAMEBUFFER);
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("This device cannot read textures of half floats");
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_FLOAT, values.data());
    return values;
}
