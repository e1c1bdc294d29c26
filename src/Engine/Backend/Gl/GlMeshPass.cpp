/*
 * Draws the meshes of one view in two steps. Prepare collects and culls them, forms the batches,
 * uploads the frame's uniforms and draws the shadow map; Draw then puts opaque surfaces, outlines
 * and blended surfaces into the framebuffer that the caller has bound. Prepare binds a framebuffer
 * of its own when there are shadows, so the target has to be bound between the two. `_shadows`
 * links them: without a value no map is drawn, and the surface programs are chosen without
 * shadows.
 */
#include "Engine/Backend/Gl/GlMeshPass.h"

#include "Engine/Backend/Gl/GlCommands.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Frustum.h"
#include "Engine/Graphics/Lights/LightsInView.h"

namespace {

constexpr int ShadowMapSide = 1536;
// Both biases go to glPolygonOffset. They push the casters' depths away from the sun, so that lit
// surfaces do not shadow themselves.
constexpr float ShadowSlopeBias = 1;
constexpr float ShadowConstantBias = 2;
constexpr GLint SwellingLocation = 0;

/// As Frame.glsl has it.
struct FrameBlock {
    Mat4 viewProjection;
    Mat4 worldToShadow;
    // Together with the float after it this fills one group of four floats, as a uniform block
    // packs them. Parting the two would shift all that follows.
    Vec3 toSun;
    float shadowTexelSize = 0;
    Color shadedUp;
    Color shadedDown;
    Color sunlitUp;
    Color sunlitDown;
    LightsInView pointLights;
    float shadowStrength = 0;
    Vec2 padding;
};

MeshStage StageOf(const MeshQueue::Item& item)
{
    // The width is asked first, so an item with an outline is drawn in that stage alone, whatever
    // its material's blending, and casts no shadow.
    if (item.outlineWidth > 0)
        return MeshStage::Outlines;
    return item.material->blend == BlendMode::Opaque ? MeshStage::Opaque : MeshStage::Blended;
}

bool IsShadowCaster(const MeshQueue::Item& item)
{
    return item.castsShadows && StageOf(item) == MeshStage::Opaque;
}

} // namespace

GlMeshPass::GlMeshPass(GlImages& images)
    : _images(images), _shadowMap(Gl::CreateTexture(Vec2Int(ShadowMapSide), GL_DEPTH_COMPONENT16, GL_LINEAR))
{
    // Sampling now returns the result of a depth comparison, and the linear filter blends
    // neighbouring results into softer edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);

    // A sampler repeats unless told otherwise.
    glSamplerParameteri(_tiling, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void GlMeshPass::Prepare(const DrawView& view)
{
    const SceneLight light = SceneLight::Current();
    _isViewMirrored = glm::determinant(view.camera->ViewMatrix()) < 0;
    _queue.Collect(*view.camera);

    _batches.Begin(_queue, light.glow);
    Cull(view, light);
    _batches.End();

    // Has to follow Cull, which settles the shadow volume that goes into the block.
    UploadFrameBlock(view, light);
    if (_shadows)
        DrawShadowMap();
}

void GlMeshPass::Cull(const DrawView& view, const SceneLight& light)
{
    ShadowVolume::Scene scene{.sunRotation = light.sunRotation, .maxDistance = light.shadowDistance};
    const Frustum seen(view.viewProjection);
    for (const MeshQueue::Item& item : _queue.Items()) {
        // Casters count before the visibility test, because something out of view can still throw
        // its shadow into it.
        if (IsShadowCaster(item))
            scene.casters.Include(item.worldBounds);
        if (!seen.Touches(item.worldBounds))
            continue;
        const MeshStage stage = StageOf(item);
        // Blended items go from back to front: centres at depths 8 and 3 get -8 and -3. The others
        // all get 0, which leaves the sort free to group them by look.
        _batches.Add(item, stage, stage == MeshStage::Blended ? -glm::dot(item.worldBounds.Center(), view.forward) : 0);
        if (item.material->lit)
            scene.receivers.Include(item.worldBounds);
    }

    // Needs the bounds of all casters and receivers, which is why the shadow batches take a second
    // loop over the queue.
    _shadows = light.shadowStrength > 0 ? ShadowVolume::Fit(*view.camera, scene, ShadowMapSide) : std::nullopt;
    if (!_shadows)
        return;
    const Frustum sunlit(_shadows->viewProjection);
    // The map is a box around the view, with corners whose shadows nobody sees.
    for (const MeshQueue::Item& item : _queue.Items()) {
        // Tests the bounds stretched by their shadow against the view, so a caster behind the
        // camera is kept if its shadow reaches into sight.
        if (IsShadowCaster(item) && sunlit.Touches(item.worldBounds) &&
            seen.Touches(scene.WithShadow(item.worldBounds)))
            _batches.Add(item, MeshStage::Shadows);
    }
}

void GlMeshPass::UploadFrameBlock(const DrawView& view, const SceneLight& light) const
{
    const ShadowVolume shadows = _shadows.value_or(ShadowVolume());
    // Takes clip space to texture space: -1 becomes 0, 0 becomes 0.5 and 1 stays 1, in depth as
    // well.
    const Mat4 cubeToTexture = Compose(Vec3(0.5f), Quat(), Vec3(0.5f));
    const std::array block{FrameBlock{.viewProjection = view.viewProjection,
                                      .worldToShadow = cubeToTexture * shadows.viewProjection,
                                      .toSun = light.sunRotation * -Axis::Forward,
                                      .shadowTexelSize = shadows.texelSize,
                                      .shadedUp = light.shadedUp,
                                      .shadedDown = light.shadedDown,
                                      .sunlitUp = light.sunlitUp,
                                      .sunlitDown = light.sunlitDown,
                                      .pointLights = LightsInView::Find(view.viewProjection, light.glow),
                                      .shadowStrength = light.shadowStrength}};
    Gl::Upload(_frameBlock, block, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frameBlock);
}

void GlMeshPass::DrawShadowMap()
{
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, ShadowMapSide, ShadowMapSide);
    Gl::SetBlend(BlendMode::Opaque);
    // Depth writes must be on before the clear, which otherwise leaves the depth buffer as it was.
    Gl::SetDepth(Gl::Depth::TestAndWrite);
    glClear(GL_DEPTH_BUFFER_BIT);

    // The rim stays empty, so that all beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    // Set after the clear, which thus covers the rim too. Of 1536 pixels a side, 1 to 1534 can be
    // drawn.
    glScissor(1, 1, ShadowMapSide - 2, ShadowMapSide - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(ShadowSlopeBias, ShadowConstantBias);
    for (const GlMeshBatches::Batch& batch : _batches.In(MeshStage::Shadows)) {
        _programs.Get({MeshRole::Shadow, batch.mesh->BonesPerVertex()}).Use();
        DrawBatch(batch);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

// Outlines and blended surfaces are tested against the depth that the opaque ones write, so those
// come first.
void GlMeshPass::Draw()
{
    Gl::Bind(Gl::Unit::Shadows, _shadowMap);
    DrawSurfaces(MeshStage::Opaque);
    DrawOutlines();
    DrawSurfaces(MeshStage::Blended);
}

void GlMeshPass::DrawSurfaces(MeshStage stage)
{
    const bool isBlended = stage == MeshStage::Blended;
    // Blended surfaces leave depth alone, so that one does not hide another drawn after it.
    Gl::SetDepth(isBlended ? Gl::Depth::Test : Gl::Depth::TestAndWrite);
    // While bound, the sampler overrides the texture's own filter and wrapping. It is taken off
    // after the loop, so that sprites drawn next from the same unit use their texture's settings.
    glBindSampler(static_cast<GLuint>(Gl::Unit::Surface), _tiling);
    for (const GlMeshBatches::Batch& batch : _batches.In(stage)) {
        const Material& material = *batch.item->material;
        Log::Guard(&material, [&] {
            const Texture* texture = material.texture.Get();
            if (texture)
                Gl::Bind(Gl::Unit::Surface, _images.Get(*texture).Name());
            Gl::SetBlend(material.blend);
            _programs
                .Get({MeshRole::Surface, batch.mesh->BonesPerVertex(), _shadows.has_value(), texture != nullptr,
                      isBlended})
                .Use();
            DrawBatch(batch);
        });
    }
    glBindSampler(static_cast<GLuint>(Gl::Unit::Surface), 0);
}

void GlMeshPass::DrawOutlines()
{
    const auto batches = _batches.In(MeshStage::Outlines);
    if (batches.empty())
        return;
    const auto drawAll = [&](float swelling) {
        for (const GlMeshBatches::Batch& batch : batches) {
            _programs.Get({MeshRole::Outline, batch.mesh->BonesPerVertex()}).Use();
            glUniform1f(SwellingLocation, swelling);
            DrawBatch(batch);
        }
    };

    // The stencil marks the meshes themselves, then each sample of the rim as it is drawn, so that none is drawn twice.
    glEnable(GL_STENCIL_TEST);
    // A sample passes while its lowest stencil bit is not 1, and passing sets it to 1. With the
    // depth test failed it is kept, so a hidden part of the rim marks nothing.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    Gl::SetBlend(BlendMode::Alpha);

    Gl::SetDepth(Gl::Depth::Ignore);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Marks the unswollen shape without touching colour. Depth is ignored, so parts behind other
    // things are marked too and no rim appears inside them.
    drawAll(0);

    Gl::SetDepth(Gl::Depth::Test);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The swollen hull now shows only outside the marks. Where two hulls overlap, the first to
    // draw takes the sample, so a translucent rim does not get darker there.
    drawAll(1);
    glDisable(GL_STENCIL_TEST);
}

void GlMeshPass::DrawBatch(const GlMeshBatches::Batch& batch) const
{
    // The shadow map is seen from the sun, so a mirrored camera does not matter to it.
    const bool isSeenInMirror = _isViewMirrored && batch.stage != MeshStage::Shadows;
    // Each mirroring turns the winding round and two cancel out: with none or both the front is
    // clockwise, with just one it is counterclockwise.
    glFrontFace(batch.isMirrored == isSeenInMirror ? GL_CW : GL_CCW);
    Gl::SetEnabled(GL_CULL_FACE, !batch.item->material->doubleSided);
    _batches.Draw(batch);
}
