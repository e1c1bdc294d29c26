#pragma once

#include "PlinkardTools/Vault/Stacks/StackSettings.h"

namespace PlinkardTools::Vault {

/// Places in a grid.
class PackedStackSettings : public StackSettings {
public:
    /// Whether a layer or a column is filled first.
    enum class StackingModePriority { Surface, Height };

    static void Describe(TypeBuilder<PackedStackSettings>& type);

    int Max() const override { return _max.x * _max.y * _max.z; }
    Vec3 GetCenter() const override;
    Vec3 GetLocalPosition(int index) const override;

private:
    void Check() const;

    /// The grid's corner.
    Vec3 _offset;
    Vec3 _itemBoundSize;
    /// Cells along each axis.
    Vec3Int _max{5, 10, 5};
    StackingModePriority _stackingPriority = StackingModePriority::Surface;
};

/// A grid whose objects are all turned alike.
class RotatedPackedStackSettings final : public PackedStackSettings {
public:
    static void Describe(TypeBuilder<RotatedPackedStackSettings>& type);

    Quat GetLocalRotation(int /*index*/) override { return FromEuler(_eulerOffset); }

private:
    Vec3 _eulerOffset;
};

} // namespace PlinkardTools::Vault
