#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace PlinkardTools::Vault {

/// The layout of the pile on the same object: how many places it has, and where each is in the pile's own space.
class StackSettings : public Component {
public:
    virtual int Max() const = 0;
    /// In the world.
    virtual Vec3 GetCenter() const = 0;
    virtual Vec3 GetLocalPosition(int index) const = 0;
    /// Where an object that is already in the pile belongs, however full that is.
    virtual Vec3 GetRestPosition(int index) const { return GetLocalPosition(index); }
    virtual Quat GetLocalRotation(int /*index*/) { return {}; }
};

} // namespace PlinkardTools::Vault
