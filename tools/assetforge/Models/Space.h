#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace Forge {

/// Recipes are written in the engine's space: x right, y up, z forward; degrees, applied z, then x, then y.
inline glm::quat FromEuler(glm::vec3 degrees)
{
    const auto radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}

/// Where something stands in its parent's space.
struct Placement {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    glm::vec3 Scale{1};

    glm::mat4 Matrix() const
    {
        return glm::scale(glm::translate(glm::mat4(1), Position) * glm::mat4_cast(Rotation), Scale);
    }
};

inline glm::vec3 TransformPoint(const glm::mat4& matrix, glm::vec3 point)
{
    return matrix * glm::vec4(point, 1);
}

} // namespace Forge
