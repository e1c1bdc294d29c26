#include "Engine/UI/ImageFill.h"

#include <array>
#include <cmath>

namespace {

/// A rectangle that has been cut along no more than two lines.
class Polygon {
public:
    explicit Polygon(const Rect& rect)
        : _corners{rect.Min(), Vec2(rect.Max().x, rect.y), rect.Max(), Vec2(rect.x, rect.Max().y)}, _count(4)
    {}

    /// What is left on the side that `inward` points to, of the line through `point`.
    Polygon Cut(Vec2 point, Vec2 inward) const
    {
        Polygon kept;
        for (std::size_t i = 0; i < _count; ++i) {
            const Vec2 from = _corners[i];
            const Vec2 to = _corners[(i + 1) % _count];
            const float fromDepth = glm::dot(from - point, inward);
            const float toDepth = glm::dot(to - point, inward);
            if (fromDepth > 0)
                kept.Append(from);
            if ((fromDepth > 0) != (toDepth > 0))
                kept.Append(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }

    void Draw(DrawList& list, const Rect& patch, const Rect& uv, Color32 color) const
    {
        static constexpr std::uint32_t Fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
        if (_count < 3)
            return;
        std::array<DrawVertex, MaxCorners> vertices;
        for (std::size_t i = 0; i < _count; ++i) {
            vertices[i].position = Vec3(_corners[i], 0);
            vertices[i].uv = uv.Min() + uv.Size() * (_corners[i] - patch.Min()) / patch.Size();
            vertices[i].color = color;
        }
        list.AddTriangles(std::span(vertices).first(_count), std::span(Fan).first((_count - 2) * 3));
    }

private:
    static constexpr std::size_t MaxCorners = 6;

    Polygon() = default;

    void Append(Vec2 corner)
    {
        // Only rounding can make more, and then they coincide with the others.
        if (_count < MaxCorners)
            _corners[_count++] = corner;
    }

    std::array<Vec2, MaxCorners> _corners;
    std::size_t _count = 0;
};

/// The way that a fill sets out from its start.
Vec2 HeadingOf(FillMethod method)
{
    switch (method) {
    case FillMethod::BottomToTop: return {0, 1};
    case FillMethod::TopToBottom: return {0, -1};
    case FillMethod::RightToLeft:
    case FillMethod::CounterClockwise: return {-1, 0};
    default: return {1, 0};
    }
}

} // namespace

void ImageFill::Add(DrawList& list, const Rect& patch, const Rect& uv, Color32 color) const
{
    if (_amount >= 1)
        return list.AddRect(patch, uv, color);

    const Polygon whole(patch);
    const Vec2 center = _area.Center();
    const Vec2 heading = HeadingOf(_method);
    if (_method != FillMethod::Clockwise && _method != FillMethod::CounterClockwise) {
        const Vec2 front = center + heading * _area.Size() * (_amount - 0.5f);
        return whole.Cut(front, -heading).Draw(list, patch, uv, color);
    }

    // More than half a turn is not convex, so the two halves go one by one.
    const float angle = 2 * Math::Pi * _amount;
    const Vec2 behindHand = Vec2(-std::cos(angle) * heading.x, std::sin(angle)) / _area.Size();
    const bool isPastHalf = _amount > 0.5f;
    if (isPastHalf)
        whole.Cut(center, heading).Draw(list, patch, uv, color);
    whole.Cut(center, isPastHalf ? -heading : heading).Cut(center, behindHand).Draw(list, patch, uv, color);
}
