/*
 * Holds pixels row by row in one vector, from the bottom row up. Indexing does not check its
 * position, so callers keep within the size or ask Contains first.
 */
#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace Forge {

/// A grid of pixels of any type, counted from the bottom left.
template <class Pixel>
class Grid {
public:
    // Widened before multiplying, so that a large area does not overflow an int.
    explicit Grid(glm::ivec2 size = {}, Pixel fill = {}) : _size(size), _pixels(std::size_t(size.x) * size.y, fill) {}

    glm::ivec2 Size() const { return _size; }
    bool Contains(glm::ivec2 at) const { return at.x >= 0 && at.y >= 0 && at.x < _size.x && at.y < _size.y; }
    // In a grid 4 wide, (1, 2) is element 9.
    Pixel& operator[](glm::ivec2 at) { return _pixels[at.y * _size.x + at.x]; }
    const Pixel& operator[](glm::ivec2 at) const { return _pixels[at.y * _size.x + at.x]; }

    /// Calls `visit(position)` for every pixel.
    template <class Visitor>
    void ForEach(Visitor visit) const
    {
        for (int y = 0; y < _size.y; ++y)
            for (int x = 0; x < _size.x; ++x)
                visit(glm::ivec2(x, y));
    }

    // The whole of `other` must fit at `corner`; an empty one changes nothing.
    void Paste(const Grid& other, glm::ivec2 corner)
    {
        other.ForEach([&](glm::ivec2 at) { (*this)[corner + at] = other[at]; });
    }

private:
    glm::ivec2 _size;
    std::vector<Pixel> _pixels;
};

} // namespace Forge
