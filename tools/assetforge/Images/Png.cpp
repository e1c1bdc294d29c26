/*
 * Turns a grid of floats or of colours into the bytes of a PNG, held in a string. Both public
 * functions share one template and differ in how many channels it takes from a pixel.
 */
#include "assetforge/Images/Png.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Forge {
namespace {

template <int Channels, class Pixel>
std::string Encode(const Grid<Pixel>& image)
{
    const auto size = image.Size();
    std::vector<unsigned char> bytes;
    image.ForEach([&](glm::ivec2 at) {
        // The y is mirrored: in a grid 4 high, at.y 0 reads row 3. A float fills the whole vec4,
        // of which Encode<1> uses the first component.
        const glm::vec4 pixel(image[{at.x, size.y - 1 - at.y}]);
        for (int channel = 0; channel < Channels; ++channel)
            bytes.push_back(static_cast<unsigned char>(std::lround(std::clamp(pixel[channel], 0.f, 1.f) * 255)));
    });

    std::string file;
    const auto append = [](void* target, void* data, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), count);
    };
    if (!stbi_write_png_to_func(append, &file, size.x, size.y, Channels, bytes.data(), size.x * Channels))
        throw std::runtime_error("the image could not be encoded");
    return file;
}

} // namespace

std::string EncodePng(const Grid<float>& image)
{
    return Encode<1>(image);
}

std::string EncodePng(const Grid<glm::vec4>& image)
{
    return Encode<4>(image);
}

} // namespace Forge
