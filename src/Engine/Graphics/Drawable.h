#pragma once

#include "Engine/Core/Roster.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/DrawView.h"
#include "Engine/Scene/Component.h"

/// The base of the components that draw through a `DrawList`: canvases, particles, trails, shapes and sprites.
///
/// A camera draws them after its meshes, by rising "sortingOrder" and then from far to near. Screen overlays come
/// after all cameras, by sorting order and then in the order they were enabled.
class Drawable : public Component {
public:
    static void Describe(TypeBuilder<Drawable>& type);

    static Roster<Drawable>& All();

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Whether it is drawn in screen pixels, by no camera.
    virtual bool IsScreenOverlay() const { return false; }
    /// By default, when the camera sees its layer.
    virtual bool IsSeenBy(const Camera& camera) const;

    /// Adds its triangles, in world space or an overlay's pixels. Called once for each view, and never without a
    /// graphics device, so it must change nothing that the game can notice.
    virtual void Draw(DrawList& list, const DrawView& view) = 0;

protected:
    /// A subclass that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
};
