/*
 * Gathers triangles from a surface's object tree and turns them, with the settings, into that
 * surface's crowd. Both the start of the scene and the first query can set off the build, and
 * `_isBuilt` makes sure that it runs once. Enabled surfaces enter themselves in a shared roster,
 * which `NearestTo` searches by asking each one for its nearest point. Such a search can therefore
 * build surfaces that have not started yet.
 */
#include "Engine/Navigation/NavSurface.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Meshes/MeshRenderer.h"
#include "Engine/Navigation/NavAgent.h"

REGISTER_TYPE(NavSurface);

namespace {

Roster<NavSurface> surfaces;

void AddTriangles(const MeshData& mesh, const Mat4& toWorld, NavGeometry& geometry)
{
    // A mirroring scale such as (-1, 1, 1) has a negative determinant and reverses the winding, so
    // the last two corners trade places to stay clockwise from outside.
    const bool isMirrored = glm::determinant(toWorld) < 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i + n]], 1)); };
        geometry.AddTriangle(corner(0), corner(isMirrored ? 2 : 1), corner(isMirrored ? 1 : 2));
    }
}

void AddTree(const SceneObject& object, int layers, NavGeometry& geometry)
{
    // Returning here drops the whole subtree, so whatever hangs below an agent or an inactive
    // object is left out as well.
    if (!object.IsActiveSelf() || object.GetComponent<NavAgent>())
        return;

    const auto renderer = object.GetComponent<MeshRenderer>();
    const Ref<Mesh> mesh = renderer ? renderer->GetMesh() : Ref<Mesh>();
    // A mesh that fails this test leaves out only itself, and its children are still visited.
    // Layer 3 counts when bit 3 of the mask is set.
    if (mesh && !mesh->IsSkinned() && (layers >> object.Layer() & 1))
        AddTriangles(mesh->Data(), object.GetTransform().LocalToWorld(), geometry);
    for (const Ref<Transform>& child : object.GetTransform().Children())
        AddTree(child->GetSceneObject(), layers, geometry);
}

} // namespace

void NavSurface::Describe(TypeBuilder<NavSurface>& type)
{
    type.Field("settings", &NavSurface::_settings);
    // Any pattern of bits is a choice of layers.
    type.Field("layers", &NavSurface::_layers).With(Ranges::Free);
    // With none, it keeps the largest piece of ground.
    type.Field("anchors", &NavSurface::_anchors).With(Optional{});
    // With none, all of its ground counts.
    type.Field("size", &NavSurface::_size).With(Optional{}).With(Ranges::Distance);
}

Roster<NavSurface>& NavSurface::All()
{
    return surfaces;
}

Ref<NavSurface> NavSurface::NearestTo(Vec3 point)
{
    Ref<NavSurface> nearest;
    float smallestGap = Math::Infinity;
    surfaces.ForEach([&](NavSurface& surface) {
        const std::optional<Vec3> ground = surface.NearestPoint(point);
        // A surface without ground is skipped, and of two equally near surfaces the one visited
        // first wins.
        if (ground && glm::distance(*ground, point) < smallestGap) {
            smallestGap = glm::distance(*ground, point);
            nearest = surface;
        }
    });
    return nearest;
}

std::optional<Vec3> NavSurface::NearestPoint(Vec3 point)
{
    if (const Crowd* crowd = GetCrowd())
        return crowd->Ground().Nearest(point).position;
    return std::nullopt;
}

Crowd* NavSurface::GetCrowd()
{
    if (!_isBuilt)
        Log::Guard(this, [&] { Build(); });
    return _crowd.get();
}

void NavSurface::OnStart()
{
    // A level whose agents had nothing to walk on could be neither won nor lost.
    if (!_isBuilt)
        Build();
}

void NavSurface::Build()
{
    // Set before the work, so that a build that throws leaves `_crowd` null and later callers do
    // not repeat it.
    _isBuilt = true;
    _crowd = std::make_unique<Crowd>(NavMesh(CollectGeometry(), _settings));
}

void NavSurface::OnEnable()
{
    surfaces.Add(*this);
}

void NavSurface::OnDisable()
{
    surfaces.Remove(*this);
}

NavGeometry NavSurface::CollectGeometry() const
{
    NavGeometry geometry;
    AddTree(GetSceneObject(), _layers, geometry);
    for (const Ref<Transform>& anchor : _anchors)
        geometry.anchors.push_back(anchor->Position());
    // The box can only narrow the bounds: a size of 10 around x = 20 keeps at most 15 to 25.
    if (_size) {
        geometry.bounds.min = glm::max(geometry.bounds.min, GetTransform().Position() - *_size / 2.0f);
        geometry.bounds.max = glm::min(geometry.bounds.max, GetTransform().Position() + *_size / 2.0f);
    }
    return geometry;
}
