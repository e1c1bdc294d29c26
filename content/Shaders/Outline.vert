// A mesh swollen by the width of its outline.

#include "Frame.glsl"
#include "Pose.glsl"

// 1, or 0 to draw the mesh at its own size.
layout(location = 0) uniform float swelling;

layout(location = 2) in vec3 hullNormal;
layout(location = 11) in vec4 instanceColor;
layout(location = 13) in float outlineWidth;

flat out vec4 vColor;

void main()
{
    mat3x4 rows = PoseRows();
    vec3 world = vec4(position, 1.0) * rows + PoseNormal(rows, hullNormal) * (outlineWidth * swelling);
    gl_Position = viewProjection * vec4(world, 1.0);
    vColor = vec4(instanceColor.rgb, 1.0) * instanceColor.a;
}
