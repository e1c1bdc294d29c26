/*
 * Fits the root canvases to their screen or camera, lays them out once a frame, and draws the
 * graphics below them. The outermost canvas in a hierarchy does the work for those nested in it:
 * its camera, render mode and scaler decide, and its walk reaches their graphics. Fitting gives a
 * canvas a size in its own units and a world pose that makes this size fill the view. Drawing
 * walks the tree from parent to child and hands down a state that modifiers change on the way.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/CanvasModifier.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout/Layout.h"

namespace {

Roster<Canvas> canvases;

// `state` is passed by value, so what a modifier changes reaches its own object and all below it,
// but not its siblings. The object itself is not tested for being active; only children are.
void VisitTree(const SceneObject& object, CanvasState state, const DrawView& view, const Canvas::GraphicVisitor& visit)
{
    // Needs at least one component, as the first is skipped without a look.
    const auto components = object.Components().subspan(1);
    for (const auto& component : components) {
        if (component->IsActiveAndEnabled()) {
            if (const auto* modifier = dynamic_cast<const CanvasModifier*>(component.get()))
                modifier->Modify(state, view);
        } else if (component->GetType().Is<Canvas>()) {
            // A disabled canvas hides its whole branch, including enabled canvases nested in it.
            return;
        }
    }
    // A second pass, so that a graphic gets the effect of every modifier on its object, even one
    // listed after it.
    for (const auto& component : components) {
        if (component->IsActiveAndEnabled() && component->GetType().DerivesFrom(TypeOf<Graphic>()))
            visit(static_cast<Graphic&>(*component), state);
    }
    for (const Ref<Transform>& child : object.GetTransform().Children()) {
        if (child->GetSceneObject().IsActiveSelf())
            VisitTree(child->GetSceneObject(), state, view, visit);
    }
}

/// Leaves alone what is right already, so that a canvas at rest keeps the matrices of all that it holds.
void SetWorldPose(Transform& transform, Vec3 position, Quat rotation, float scale)
{
    const Vec3 parentScale = transform.Parent() ? transform.Parent()->WorldScale() : Vec3(1);
    // Divides the parent's scale out, except on axes where it is 0, which take `scale` as it is. A
    // scale of 2 under a parent of (4, 1, 0) gives (0.5, 2, 2).
    const Vec3 localScale = glm::mix(scale / parentScale, Vec3(scale), glm::equal(parentScale, Vec3(0)));
    if (transform.LocalScale() != localScale)
        transform.SetLocalScale(localScale);
    if (transform.Rotation() != rotation)
        transform.SetRotation(rotation);
    if (transform.Position() != position)
        transform.SetPosition(position);
}

} // namespace

REGISTER_TYPE(Canvas);

const FrameSystem Canvas::_layoutSystem(FramePhase::Layout, &Canvas::LayOutAll);

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.Base<Drawable>();
    type.Requires<RectTransform>();
    type.Field("renderMode", &Canvas::_renderMode);
    // Without one, a canvas in the world is seen through the main camera, and one meant for a camera is an overlay.
    type.Field("camera", &Canvas::_camera).With(Optional{});
    type.Field("planeDistance", &Canvas::_planeDistance).With(Camera::ClipDistances);
}

Canvas* Canvas::RootOf(const Transform& transform)
{
    // Asks the ancestors first, so the outermost canvas wins. The result is null if neither the
    // transform nor an ancestor has one.
    Canvas* outer = transform.Parent() ? RootOf(*transform.Parent()) : nullptr;
    return outer ? outer : transform.GetComponent<Canvas>().Get();
}

void Canvas::SetCamera(Ref<Camera> camera)
{
    _camera = camera;
    // Fitted at once, so that the pose and size are right before the next layout phase.
    FitToScreen();
}

float Canvas::ScaleFactor() const
{
    const Ref<CanvasScaler> scaler = Root().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(PixelSize()) : 1;
}

Ref<Camera> Canvas::ViewingCamera() const
{
    // An empty result tells `PixelSize` and `FitToScreen` to work with the screen instead.
    if (IsScreenOverlay())
        return {};
    const Ref<Camera> own = Root()._camera;
    return own ? own : Camera::Main();
}

void Canvas::ForEachGraphic(const DrawView& view, const GraphicVisitor& visit) const
{
    VisitTree(GetSceneObject(), {}, view, visit);
}

bool Canvas::IsScreenOverlay() const
{
    const Canvas& root = Root();
    return root._renderMode == CanvasRenderMode::ScreenSpaceOverlay ||
           (root._renderMode == CanvasRenderMode::ScreenSpaceCamera && !root._camera);
}

bool Canvas::IsSeenBy(const Camera& camera) const
{
    // A nested canvas is drawn by its root, and an overlay belongs to no camera.
    if (!IsRoot() || IsScreenOverlay())
        return false;
    return _renderMode == CanvasRenderMode::WorldSpace ? Drawable::IsSeenBy(camera) : _camera == &camera;
}

void Canvas::Draw(DrawList& list, const DrawView& view)
{
    // The root's walk already visits these graphics, so going on would draw them twice.
    if (!IsRoot())
        return;
    ForEachGraphic(view, [this, &list](const Graphic& graphic, const CanvasState& inherited) {
        if (inherited.tint.a <= 0 || graphic.Alpha() <= 0)
            return;
        DrawState state;
        state.depthTest = _renderMode == CanvasRenderMode::WorldSpace;
        state.clip = inherited.clip;
        const Mat4& toWorld = graphic.GetTransform().LocalToWorld();
        // The distortion stands on the left, so it acts on positions already in world space.
        list.SetTransform(inherited.distortion ? *inherited.distortion * toWorld : toWorld);
        graphic.Draw(list, state, inherited.tint);
    });
}

void Canvas::OnEnable()
{
    Drawable::OnEnable();
    canvases.Add(*this);
    // Needs no wait for the layout phase, so code that runs after enabling finds the canvas at its
    // fitted size.
    FitToScreen();
}

void Canvas::OnDisable()
{
    canvases.Remove(*this);
    Drawable::OnDisable();
}

Vec2 Canvas::PixelSize() const
{
    const Ref<Camera> camera = ViewingCamera();
    return camera ? camera->PixelSize() : Screen::Size();
}

void Canvas::FitToScreen()
{
    // A canvas in the world keeps the pose and size it was given, and a nested one is left to its
    // layout.
    if (_renderMode == CanvasRenderMode::WorldSpace || !IsRoot())
        return;

    const float scale = ScaleFactor();
    // At 1920 by 1080 pixels and scale 1.5 the canvas is 1280 by 720 units.
    const Vec2 size = PixelSize() / scale;
    RectTransform& rect = GetRectTransform();
    if (const Ref<Camera> camera = ViewingCamera()) {
        // The pivot goes to its own share of the viewport, so the rectangle covers the view
        // whatever the pivot. The scale is the view's height at that distance over the canvas
        // height: 10 world units over 720 give about 0.014 per canvas unit.
        SetWorldPose(rect, camera->ViewportToWorldPoint({rect.Pivot(), _planeDistance}),
                     camera->GetTransform().Rotation(), 2 * camera->HalfHeightAt(_planeDistance) / size.y);
    } else {
        // An overlay's world units are pixels: a centred pivot on a 1920 by 1080 screen lands at
        // (960, 540).
        SetWorldPose(rect, Vec3(Screen::Size() * rect.Pivot(), 0), Quat(), scale);
    }
    rect.SetSize(size);
}

void Canvas::LayOutAll()
{
    canvases.ForEach([](Canvas& canvas) {
        if (!canvas.IsRoot())
            return;
        // Repeated every frame, which picks up a resized screen or a moved camera, and done before
        // the rebuild so that layout starts from the new size.
        canvas.FitToScreen();
        Layout::Rebuild(canvas.GetTransform());
    });
}
