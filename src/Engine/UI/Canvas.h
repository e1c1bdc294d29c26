#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/UI/RectTransform.h"

#include <functional>

class Graphic;
struct CanvasState;
struct FrameSystem;

enum class CanvasRenderMode {
    ScreenSpaceOverlay, ///< over everything; its world positions are screen pixels
    ScreenSpaceCamera,  ///< fills its camera's view; an overlay while it has no camera
    WorldSpace,
};

/// Draws the graphics on and under its object, parents before children. On the screen, it also sizes and places
/// its own rectangle. A canvas inside another one is drawn as part of that one, and only hides what it holds while
/// it is disabled.
class Canvas final : public Drawable {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The outermost canvas on or above that transform, or null.
    static Canvas* RootOf(const Transform& transform);

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

    CanvasRenderMode RenderMode() const { return _renderMode; }

    /// For a canvas in the world, the camera that touches come through; the main camera when empty.
    Ref<Camera> GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);

    /// Screen pixels to a unit of the canvas, as the `CanvasScaler` of the outermost canvas has it.
    float ScaleFactor() const;

    /// The camera that it is seen through; empty for an overlay.
    Ref<Camera> ViewingCamera() const;

    /// Visits the enabled graphics that it shows, from back to front, each with what it inherits.
    using GraphicVisitor = std::function<void(Graphic&, const CanvasState&)>;
    void ForEachGraphic(const DrawView& view, const GraphicVisitor& visit) const;

    bool IsScreenOverlay() const override;
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawList& list, const DrawView& view) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    const Canvas& Root() const { return *RootOf(GetTransform()); }
    bool IsRoot() const { return &Root() == this; }
    Vec2 PixelSize() const;
    void FitToScreen();
    static void LayOutAll();

    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> _camera;
    /// How far in front of its camera it stands.
    float _planeDistance = 10;

    static const FrameSystem _layoutSystem;
};
