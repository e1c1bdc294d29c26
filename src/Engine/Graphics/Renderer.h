#pragma once

#include "Engine/Core/Roster.h"
#include "Engine/Graphics/Meshes/PropertyBlock.h"
#include "Engine/Scene/Component.h"

class MeshQueue;

/// The base of the components that draw meshes. Geometry made anew each frame is a `Drawable` instead.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    static Roster<Renderer>& All();

    /// One for each sub-mesh; the last serves for any that are left.
    const std::vector<Ref<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Ref<Material>> materials) { _materials = std::move(materials); }

    /// Never empty: `Material::Default` stands in for one that is missing.
    Ref<Material> GetMaterial(std::size_t subMesh = 0) const;
    /// For all of its sub-meshes.
    void SetMaterial(Ref<Material> material) { _materials.assign(1, material); }
    /// Its first material, replaced on the first call by a copy that no other renderer uses and that ends with it.
    Ref<Material> OwnMaterial();

    const PropertyBlock& GetPropertyBlock() const { return _block; }
    void SetPropertyBlock(const PropertyBlock& block) { _block = block; }

    bool CastsShadows() const { return _castShadows; }
    void SetCastsShadows(bool casts) { _castShadows = casts; }

    /// Adds what it draws to a camera's frame.
    virtual void Submit(MeshQueue& queue) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Ref<Material>> _materials;
    Ref<Material> _ownMaterial;
    PropertyBlock _block;
    bool _castShadows = true;
};
