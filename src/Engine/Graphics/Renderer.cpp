/*
 * Keeps the roster of enabled renderers that a frame is collected from, and settles which material
 * each sub-mesh gets. A renderer's own copy of a material lives in `_ownMaterial` and is destroyed
 * with it.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Engine.h"

REGISTER_TYPE(Renderer);

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    // The default material stands in for any that it lacks.
    type.Field("materials", &Renderer::_materials).With(Optional{});
    type.Field("castShadows", &Renderer::_castShadows);
}

Roster<Renderer>& Renderer::All()
{
    static Roster<Renderer> all;
    return all;
}

Ref<Material> Renderer::GetMaterial(std::size_t subMesh) const
{
    // With two materials, sub-mesh 5 gets the second.
    const auto material = _materials.empty() ? Ref<Material>() : _materials[std::min(subMesh, _materials.size() - 1)];
    return material ? material : Material::Default();
}

Ref<Material> Renderer::OwnMaterial()
{
    // Also true once `SetMaterial` has put another material first: the old copy is then destroyed
    // and a new one made.
    if (const Ref<Material> first = GetMaterial(); first != _ownMaterial) {
        Destroy(_ownMaterial);
        _ownMaterial = Instantiate(first);
        _materials.resize(std::max<std::size_t>(_materials.size(), 1));
        _materials.front() = _ownMaterial;
    }
    return _ownMaterial;
}

void Renderer::OnEnable()
{
    All().Add(*this);
}

void Renderer::OnDisable()
{
    All().Remove(*this);
}

void Renderer::OnDestroy()
{
    Destroy(_ownMaterial);
}
