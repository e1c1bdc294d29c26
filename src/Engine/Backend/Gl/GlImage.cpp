/*
 * Turns a texture or a bare size into a GL texture, and reads pixels back. Images with content go
 * through Upload, which premultiplies them and builds their smaller levels; render textures, empty
 * images and the screen go through Allocate, which also attaches a framebuffer. Only the latter
 * can therefore be bound for drawing or reading. ReadImage undoes the premultiplying, and
 * ReadValues builds on it for bytes.
 */
#include "Engine/Backend/Gl/GlImage.h"

#include "Engine/Backend/Gl/GlCommands.h"

namespace {

/// Smaller levels than these would mix the neighbours in an atlas.
constexpr int MaxLevels = 4;

Color32 Premultiplied(Color32 pixel)
{
    // Adding 127 rounds to the nearest: 200 at an alpha of 128 gives 25727 / 255, so 100.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    return pixel;
}

Color32 Straight(Color32 pixel)
{
    // An alpha of 0 would divide by zero, and one of 255 has changed nothing.
    if (pixel.a == 0 || pixel.a == 255)
        return pixel;
    const Color color = pixel.ToColor();
    return (color * (1 / color.a)).WithAlpha(color.a);
}

// Neither side falls below 1, so 5 by 1 goes to 2 by 1 and then to 1 by 1.
Vec2Int Half(Vec2Int size)
{
    return glm::max(size / 2, 1);
}

/// Leaves the next smaller level at the start of `pixels`. Done here because the software driver's own way begins by
/// compiling a program, which holds up the first frame.
void Halve(std::span<Color32> pixels, Vec2Int size)
{
    const Vec2Int half = Half(size);
    for (int y = 0; y < half.y; ++y) {
        // A height of 5 has 2 rows below it, which start at rows 0 and 2. The row after each is
        // clamped, so a height of 1 averages its only row with itself.
        const int row = y * size.y / half.y;
        const Color32* upper = &pixels[row * size.x];
        const Color32* lower = &pixels[std::min(row + 1, size.y - 1) * size.x];
        for (int x = 0; x < half.x; ++x) {
            const int left = x * size.x / half.x;
            const int right = std::min(left + 1, size.x - 1);
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                // Writing in place works because the target never runs ahead of the pixels still
                // to be read. Adding 2 rounds to the nearest.
                pixels[y * half.x + x].*channel = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
}

Vec2Int CheckedSize(Vec2Int size, std::string_view name)
{
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    // Sides of 0 are raised to 1, so there is at least one pixel to allocate.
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
    // A pixel of four half floats takes 8 bytes, as much as two Color32, and its zero is all zero
    // bits as well.
    const std::vector<Color32> zeros(static_cast<std::size_t>(_size.x) * _size.y * (isBytes ? 1 : 2));
    _texture = Gl::CreateTexture(_size, isBytes ? GL_RGBA8 : GL_RGBA16F, GL_LINEAR);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, isBytes ? GL_UNSIGNED_BYTE : GL_HALF_FLOAT,
                    zeros.data());

    // Binds for reading only, so that the framebuffer being drawn into stays bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

void GlImage::Upload(const Image& image)
{
    std::vector<Color32> pixels(image.Pixels().size());
    std::ranges::transform(image.Pixels(), pixels.begin(), Premultiplied);

    // The bit width is the number of levels down to one pixel: a longest side of 5 has three (5,
    // 2, 1), while 256 has nine and is cut to four.
    const int levels = std::min<int>(MaxLevels, std::bit_width<unsigned>(std::max(_size.x, _size.y)));
    _texture = Gl::CreateTexture(_size, GL_RGBA8, GL_LINEAR, levels);
    Vec2Int size = _size;
    for (int level = 0; level < levels; ++level) {
        // The exchange hands Halve the old size and leaves the new one for the upload.
        if (level > 0)
            Halve(pixels, std::exchange(size, Half(size)));
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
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
    // OpenGL ES 3.1 does not promise that half floats can be attached to a framebuffer, so this is
    // asked before reading.
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("This device cannot read textures of half floats");
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_FLOAT, values.data());
    return values;
}
