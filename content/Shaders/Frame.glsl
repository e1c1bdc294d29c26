struct PointLight {
    highp vec3 position;
    highp float inverseRangeSquared;
    highp vec4 color;
};

// What all the meshes of one view share. It matches the struct in GlMeshPass.cpp.
layout(std140, binding = 0) uniform Frame {
    mat4 viewProjection;
    mat4 worldToShadow;
    vec3 toSun;
    float shadowTexelSize;
    // What a surface's colour is multiplied by, when it faces up or down.
    vec4 shadedUp;
    vec4 shadedDown;
    vec4 sunlitUp;
    vec4 sunlitDown;
    PointLight pointLights[12];
    int pointLightCount;
    float shadowStrength;
};
