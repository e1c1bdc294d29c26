// Takes a vertex into the world. BONES_PER_VERTEX is 0 for a rigid mesh, whose matrix comes with its instance.
// Matrices are held as their three rows.

layout(location = 0) in vec3 position;

#if BONES_PER_VERTEX == 0

layout(location = 7) in mat3x4 instanceRows;

mat3x4 PoseRows()
{
    return instanceRows;
}

#else

layout(location = 5) in vec4 bones;
layout(location = 6) in vec4 weights;
layout(location = 10) in vec2 firstPoseTexel;
layout(binding = 2) uniform highp sampler2D poses;

mat3x4 BoneRows(float bone)
{
    ivec2 texel = ivec2(firstPoseTexel) + ivec2(3 * int(bone * 255.0 + 0.5), 0);
    return mat3x4(texelFetch(poses, texel, 0), texelFetch(poses, texel + ivec2(1, 0), 0),
                  texelFetch(poses, texel + ivec2(2, 0), 0));
}

mat3x4 PoseRows()
{
#if BONES_PER_VERTEX == 1
    return BoneRows(bones.x);
#elif BONES_PER_VERTEX == 2
    return BoneRows(bones.x) * weights.x + BoneRows(bones.y) * weights.y;
#else
    return BoneRows(bones.x) * weights.x + BoneRows(bones.y) * weights.y + BoneRows(bones.z) * weights.z +
           BoneRows(bones.w) * weights.w;
#endif
}

#endif

// By the matrix's cofactors, which hold under uneven scales and mirroring.
vec3 PoseNormal(mat3x4 rows, vec3 normal)
{
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y));
    return turned * sign(dot(x, cross(y, z))) * inversesqrt(max(dot(turned, turned), 1e-30));
}
