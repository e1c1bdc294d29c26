#pragma once

#include "Engine/Backend/Gl/GlHandle.h"
#include "Engine/Core/Math/Vector.h"

#include <span>
#include <vector>

/// The bone matrices of all the skinned meshes of a view, three texels each. In a texture, because that is the one
/// store without a tight limit that every device's vertex shaders can read.
class GlPoseTexture {
public:
    void Clear() { _texels.clear(); }
    /// Returns the first texel of the skeleton, all of which lies in one row.
    Vec2 Add(std::span<const Mat4> bones);
    /// Sends what has been added to the device, and binds it.
    void Upload();

private:
    std::vector<Vec4> _texels;
    GlTexture _texture;
    int _height = 0;
};
