// The vertices of a DrawList.

layout(location = 0) uniform mat4 viewProjection;

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in float faceEdge;
layout(location = 5) in float outlineEdge;

out vec2 vUv;
out vec4 vColor;
flat out vec4 vOutlineColor;
flat out vec2 vEdges;

void main()
{
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
    vOutlineColor = outlineEdge < faceEdge ? vec4(outlineColor.rgb, 1.0) * outlineColor.a : vec4(0.0);
    vEdges = vec2(faceEdge, outlineEdge);
}
