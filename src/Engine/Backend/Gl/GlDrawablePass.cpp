/*
 * Collects the drawables of a view in drawing order, lets each add its shapes to one shared list,
 * uploads that list and draws it batch by batch. FillList decides who takes part and when, Apply
 * sets the program, texture, blending, depth and clip of a batch. The caller binds the framebuffer
 * first, and the vertex layout from the constructor serves every draw, since only the contents of
 * its buffers change.
 */
#include "Engine/Backend/Gl/GlDrawablePass.h"

#include "Engine/Backend/Gl/GlCommands.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace {

constexpr GLint ViewProjectionLocation = 0;

void SetClip(const std::optional<Rect>& clip, Vec2 targetSize)
{
    Gl::SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip)
        return;
    // Rounds to whole pixels within the target: a clip from (10.4, -5) to (50.6, 20) becomes (10,
    // 0) to (51, 20), so 41 by 20.
    const auto toPixel = [&](Vec2 point) {
        return glm::clamp(Vec2Int(Math::RoundToInt(point.x), Math::RoundToInt(point.y)), {}, Vec2Int(targetSize));
    };
    const Vec2Int min = toPixel(clip->Min());
    // A negative size would be a GL error. A clip wholly outside the target gets an empty box,
    // which hides all of the batch.
    const Vec2Int size = glm::max(toPixel(clip->Max()) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

} // namespace

GlDrawablePass::GlDrawablePass(GlImages& images)
    : _images(images), _plain(ShaderPrograms::ForDrawable(DrawableLook::Plain)),
      _textured(ShaderPrograms::ForDrawable(DrawableLook::Textured)),
      _distanceField(ShaderPrograms::ForDrawable(DrawableLook::DistanceField))
{
    glBindVertexArray(_layout);
    Gl::DescribeVertex(0, {{0, 3, GL_FLOAT, offsetof(DrawVertex, position)},
                           {1, 2, GL_FLOAT, offsetof(DrawVertex, uv)},
                           {2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color)},
                           {3, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, outlineColor)},
                           {4, 1, GL_FLOAT, offsetof(DrawVertex, faceEdge)},
                           {5, 1, GL_FLOAT, offsetof(DrawVertex, outlineEdge)}});
    glBindVertexBuffer(0, _vertices, 0, sizeof(DrawVertex));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

void GlDrawablePass::Draw(const DrawView& view)
{
    FillList(view);
    if (_list.Batches().empty())
        return;

    Gl::Upload(_vertices, _list.Vertices(), GL_STREAM_DRAW);
    Gl::Upload(_indices, _list.Indices(), GL_STREAM_DRAW);
    for (const GlProgram* program : {&_plain, &_textured, &_distanceField})
        program->Set(ViewProjectionLocation, view.viewProjection);
    glBindVertexArray(_layout);
    glDisable(GL_CULL_FACE);

    for (const DrawList::Batch& batch : _list.Batches()) {
        Log::Guard(batch.state.texture.Get(), [&] {
            Apply(batch.state, view);
            Gl::Draw(batch.firstIndex, batch.indexCount);
        });
    }
    // A scissor left on would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}

void GlDrawablePass::FillList(const DrawView& view)
{
    _turns.clear();
    Drawable::All().ForEach([&](Drawable& drawable) {
        const bool isOverlay = drawable.IsScreenOverlay();
        // With a camera, overlays and what it does not see are left out; without one, only
        // overlays stay.
        if (view.camera ? isOverlay || !drawable.IsSeenBy(*view.camera) : !isOverlay)
            return;
        // Farther means lower, so depths of 10 and 3 give -10 and -3, and the farther one is drawn
        // first.
        const float nearness = isOverlay ? 0 : -glm::dot(drawable.GetTransform().Position(), view.forward);
        // A NaN has no place in an order and would upset the sort, so it counts as 0. The arrival
        // number keeps equals in the order they came.
        _turns.push_back({drawable.SortingOrder(), std::isnan(nearness) ? 0 : nearness, _turns.size(), drawable});
    });
    std::ranges::sort(_turns, {},
                      [](const Turn& turn) { return std::tuple(turn.sortingOrder, turn.nearness, turn.arrival); });

    _list.Clear();
    for (const Turn& turn : _turns) {
        _list.ResetState();
        Log::Guard(turn.drawable.Get(), [&] { turn.drawable->Draw(_list, view); });
    }
}

void GlDrawablePass::Apply(const DrawState& state, const DrawView& view)
{
    ProgramFor(state).Use();
    if (state.texture)
        Gl::Bind(Gl::Unit::Surface, _images.Get(*state.texture).Name());
    Gl::SetBlend(state.blend);
    // Overlays have no camera and so ignore depth, whatever their state asks for.
    Gl::SetDepth(state.depthTest && view.camera ? Gl::Depth::Test : Gl::Depth::Ignore);
    SetClip(state.clip, view.pixelSize);
}

const GlProgram& GlDrawablePass::ProgramFor(const DrawState& state) const
{
    if (!state.texture)
        return _plain;
    return state.isDistanceField ? _distanceField : _textured;
}
