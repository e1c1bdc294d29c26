// Lays a baked animation out as textures: a column for each vertex, a row for each frame. Alpha is 1 in the texels
// that hold a vertex, and stays 0 in the columns that pad the width to a power of two.

layout(local_size_x = 8, local_size_y = 8) in;

// Arrays, because a vec3 would be padded to 16 bytes.
struct VertInfo {
    float position[3];
    float normal[3];
    float tangent[3];
};

uniform int VertCount;
layout(std430, binding = 0) readonly buffer Info { VertInfo vertices[]; };
layout(rgba16f, binding = 0) writeonly uniform highp image2D OutPosition;
layout(rgba16f, binding = 1) writeonly uniform highp image2D OutNormal;
layout(rgba16f, binding = 2) writeonly uniform highp image2D OutTangent;

vec4 Texel(float xyz[3])
{
    return vec4(xyz[0], xyz[1], xyz[2], 1.0);
}

void CSMain(ivec2 at)
{
    // The last groups reach beyond both the vertices and the frames.
    if (at.x >= VertCount || at.y >= imageSize(OutPosition).y)
        return;

    VertInfo vertex = vertices[at.y * VertCount + at.x];
    imageStore(OutPosition, at, Texel(vertex.position));
    imageStore(OutNormal, at, Texel(vertex.normal));
    imageStore(OutTangent, at, Texel(vertex.tangent));
}

void main()
{
    CSMain(ivec2(gl_GlobalInvocationID.xy));
}
