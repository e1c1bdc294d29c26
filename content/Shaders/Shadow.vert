// A mesh as the sun sees it.

#include "Frame.glsl"
#include "Pose.glsl"

void main()
{
    vec3 point = (worldToShadow * vec4(vec4(position, 1.0) * PoseRows(), 1.0)).xyz;
    gl_Position = vec4(point * 2.0 - 1.0, 1.0);
}
