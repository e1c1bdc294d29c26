// Sprites (TEXTURED), text (DISTANCE_FIELD) and plain shapes. The texture and the result are premultiplied.

precision highp float;

layout(binding = 0) uniform mediump sampler2D image;

in vec2 vUv;
in vec4 vColor;
flat in vec4 vOutlineColor;
flat in vec2 vEdges;

out vec4 result;

// Takes the larger of the two nearest mipmap levels, which keeps sprites crisp at the cost of one look-up.
const float Sharpening = -0.45;

void main()
{
    result = vec4(vColor.rgb, 1.0) * vColor.a
#if defined(TEXTURED)
    result *= texture(image, vUv, Sharpening);
#elif defined(DISTANCE_FIELD)
    float field = textureLod(image, vUv, 0.0).r;
    float changePerPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-4);
    vec2 coverage = clamp((field - vEdges) / changePerPixel + 0.5, 0.0, 1.0);
    result = mix(vOutlineColor * coverage.y, result, coverage.x);
#endif
}
