// A lit mesh. Each vertex gets its colour in the shade and in the sun; each pixel only has to choose between them.

#include "Frame.glsl"
#include "Pose.glsl"

layout(location = 1) in vec3 normal;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 color;
layout(location = 11) in vec4 instanceColor;
// Its w is 1 for a lit surface and 0 for an unlit one.
layout(location = 12) in vec4 instanceEmission;

out vec4 vShaded;
out vec4 vSunlight;
out vec3 vShadowPoint;
out vec2 vUv;
flat out vec3 vEmission;
flat out float vShadowStrength;

// In texels of the shadow map. Looking it up a little off the surface keeps a surface from shadowing itself.
const float ShadowLift = 1.2;

// A point light at its fullest makes a surface this much brighter than its paint.
const float PointLightGain = 1.55;
// How much of its own hue a surface loses in that light, without which grass under an amber lamp turns lime.
const float PointLightBleach = 0.3;

// The point lights' colour, premultiplied by the share of the scene's light that they replace. Merely added to blue
// moonlight, a warm lamp would come out white.
vec4 PointLightsAt(vec3 world, vec3 facing)
{
    vec4 sum = vec4(0.0);
    for (int i = 0; i < pointLightCount; ++i) {
        vec3 toLight = pointLights[i].position - world;
        float distanceSquared = dot(toLight, toLight);
        float nearness = max(1.0 - distanceSquared * pointLights[i].inverseRangeSquared, 0.0);
        float squareness = 0.6 + 0.4 * dot(facing, toLight) * inversesqrt(distanceSquared + 1e-4);
        sum += vec4(pointLights[i].color.rgb, 1.0) * (pointLights[i].color.a * nearness * nearness * squareness);
    }
    return vec4(sum.rgb * PointLightGain, sum.a) / max(sum.a, 1.0);
}

void main()
{
    mat3x4 rows = PoseRows();
    vec3 world = vec4(position, 1.0) * rows;
    vec3 facing = PoseNormal(rows, normal);
    gl_Position = viewProjection * vec4(world, 1.0);

    vec4 paint = color * instanceColor;
    float upness = facing.y * 0.5 + 0.5;
    vec3 shaded = mix(vec3(1.0), mix(shadedDown.rgb, shadedUp.rgb, upness), instanceEmission.w);
    vec3 sunlit = mix(vec3(1.0), mix(sunlitDown.rgb, sunlitUp.rgb, upness), instanceEmission.w);
    vec4 lamps = PointLightsAt(world, facing) * instanceEmission.w;
    vec3 bleached = mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.3, 0.6, 0.1))), PointLightBleach);
    vShaded = vec4(paint.rgb * shaded * (1.0 - lamps.a) + bleached * lamps.rgb, paint.a);
    vSunlight = vec4(paint.rgb * (sunlit - shaded) * (1.0 - lamps.a), dot(facing, toSun));

    vShadowPoint = (worldToShadow * vec4(world + facing * (ShadowLift * shadowTexelSize), 1.0)).xyz;
    vShadowStrength = shadowStrength;
    vUv = uv;
    vEmission = instanceEmission.rgb;
}
