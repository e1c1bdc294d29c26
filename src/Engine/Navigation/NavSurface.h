#pragma once

#include "Engine/Core/Roster.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Scene/Component.h"

class Transform;

/// The ground that agents walk on, worked out from the rigid meshes on and under its active object: what is flat
/// enough is floor, and the rest is in the way. A mesh whose renderer is disabled counts too, as an unseen wall.
///
/// It is built once, in its first frame or when first asked, and does not follow later changes to the scene.
class NavSurface final : public Component {
public:
    static void Describe(TypeBuilder<NavSurface>& type);

    static Roster<NavSurface>& All();
    /// The enabled surface with ground closest to the point, if there is one.
    static Ref<NavSurface> NearestTo(Vec3 point);

    /// The closest point that an agent can stand on; none on a surface without ground.
    std::optional<Vec3> NearestPoint(Vec3 point);

    /// Null, with an error in the log, when the geometry has no ground.
    Crowd* GetCrowd();

private:
    void OnEnable() override;
    /// Builds the ground, and throws where it cannot, so that a scene whose ground cannot be built does not start.
    void OnStart() override;
    void OnDisable() override;

    NavGeometry CollectGeometry() const;
    /// Once: a failure is not tried again.
    void Build();

    NavMeshSettings _settings;
    /// A bit for each layer whose meshes count.
    int _layers = ~0;
    /// Only ground connected to one of these is kept; with none, the largest piece.
    std::vector<Ref<Transform>> _anchors;
    /// Limits the ground to a box of this size around the object, along the world's axes.
    std::optional<Vec3> _size;

    std::unique_ptr<Crowd> _crowd;
    bool _isBuilt = false;
};
