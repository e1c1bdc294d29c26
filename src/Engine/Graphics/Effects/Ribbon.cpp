/*
 * Builds a camera-facing band as one strip of triangles. `Draw` takes the points from
 * `AppendKnots`, drops repeats, and gives each knot left two vertices, one on either side of the
 * path. The curve, the gradient and the sprite are all sampled by the knot's place.
 */
#include "Engine/Graphics/Effects/Ribbon.h"

REGISTER_TYPE(Ribbon);

void Ribbon::Describe(TypeBuilder<Ribbon>& type)
{
    type.Base<VisualEffect>();
    type.Field("width", &Ribbon::width);
    type.Field("color", &Ribbon::color);
    // Without one it is plain.
    type.Field("sprite", &Ribbon::sprite).With(Optional{});
}

void Ribbon::Draw(DrawList& list, const DrawView& view)
{
    // Shared by all ribbons, so that drawing allocates nothing.
    static std::vector<Knot> knots;
    static std::vector<DrawVertex> strip;
    knots.clear();
    strip.clear();

    AppendKnots(knots);
    // A repeated point has no direction, and would pinch the band.
    const auto repeats = std::ranges::unique(knots, {}, &Knot::position);
    knots.erase(repeats.begin(), repeats.end());
    if (knots.size() < 2)
        return;

    const Rect uv = BeginDraw(list, sprite);
    const float scale = UniformScale();
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const auto [position, place] = knots[i];
        // The index stays in the row at both ends: the first knot is its own `before`, the last
        // its own `after`.
        const Vec3 before = knots[i > 0 ? i - 1 : i].position;
        const Vec3 after = knots[std::min(i + 1, knots.size() - 1)].position;
        // Unit directions weigh both segments alike: 5 along x, then 1 along y, gives (1, 1, 0).
        const Vec3 along = Normalized(position - before) + Normalized(after - position);
        const Vec3 side = Normalized(glm::cross(along, view.ToEye(position))) * (width.Evaluate(place) * scale / 2);
        const Color32 tint = color.Evaluate(place);
        const float u = uv.x + uv.width * place;
        strip.push_back(Vertex(position - side, tint, {u, uv.Min().y}));
        strip.push_back(Vertex(position + side, tint, {u, uv.Max().y}));
    }
    list.AddStrip(strip);
}
