precision highp float;

layout(binding = 0) uniform mediump sampler2D image;
layout(binding = 1) uniform mediump sampler2DShadow shadowMap;

in vec4 vShaded;
// What the sun adds, and in w how squarely the surface faces it.
in vec4 vSunlight;
in vec3 vShadowPoint;
in vec2 vUv;
flat in vec3 vEmission;
flat in float vShadowStrength;

out vec4 result;

// Two tones with a soft step between them, and enough of a slope in the bright one to show a shape's form.
float SunShare(float facing)
{
    return smoothstep(0.02, 0.3, facing) * (0.55 + 0.45 * facing);
}

void main()
{
    float sun = SunShare(vSunlight.w);
#ifdef SHADOWED
    sun *= mix(1.0, texture(shadowMap, vShadowPoint), vShadowStrength);
#endif

    vec3 color = vShaded.rgb + vSunlight.rgb * sun;
    float alpha = 1.0;
#ifdef TEXTURED
    vec4 texel = texture(image, vUv);
    color *= texel.rgb / max(texel.a, 1e-3);
    alpha = texel.a;
#endif

    result = vec4(color + vEmission, 1.0);
#ifdef BLENDED
    result = min(result, 1.0) * (alpha * vShaded.a);
#endif
}
