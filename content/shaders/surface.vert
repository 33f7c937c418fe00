// Every mesh in the world. Light is worked out here, so that a pixel costs as little as it can.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

#ifdef SKINNED
layout(location = 4) in uvec2 bones;
layout(location = 5) in float boneBlend;
// Transposed, so that each takes three vectors.
uniform mat3x4 boneToWorld[32];
#else
uniform mat4 meshToWorld;
uniform mat3 normalToWorld;
#endif

uniform vec4 tint;
uniform vec4 textureScaleAndOffset;
uniform bool twoSided;
// 0 for a surface that only adds light.
uniform float coverage;

out vec4 litColor;
#ifdef TEXTURED
out vec2 texturePoint;
#endif
#ifdef SHADOWED
out vec3 shadeColor;
out vec4 sunPoint;
#endif
#ifdef GLOSSY
out vec3 facing;
out vec3 towardsEye;
#endif
#ifdef FOGGY
out float fogShare;
#endif

// Lifts a surface out of its own shadow, in world units.
const float kShadowLift = 0.03;

void main() {
#ifdef SKINNED
    mat3x4 skin = boneToWorld[bones.x] * (1.0 - boneBlend) + boneToWorld[bones.y] * boneBlend;
    vec4 world = vec4(vec4(position, 1.0) * skin, 1.0);
    vec3 direction = normalize(vec4(normal, 0.0) * skin);
#else
    vec4 world = meshToWorld * vec4(position, 1.0);
    vec3 direction = normalize(normalToWorld * normal);
#endif
    gl_Position = worldToClip * world;

    litColor = color * tint;
#ifdef BLENDED
    litColor = vec4(litColor.rgb, coverage) * litColor.a;
#endif

#ifdef LIT
    vec2 exposure = vec2(dot(direction, towardsSun.xyz), direction.y);
    if (twoSided) exposure = abs(exposure);
    vec3 skyLight = mix(lightFromBelow.rgb, lightFromAbove.rgb, exposure.y * 0.5 + 0.5);
#ifdef SHADOWED
    shadeColor = litColor.rgb * skyLight;
    sunPoint.xyz = (worldToSun * (world + vec4(direction * kShadowLift, 0.0))).xyz;
    sunPoint.w = dot(world, eyePlane);
#ifndef CASCADED
    sunPoint.xy = sunPoint.xy * cascades[0].xy + cascades[0].zw;
#endif
#endif
    litColor.rgb *= skyLight + sunLight.rgb * max(exposure.x, 0.0);
#endif

#ifdef TEXTURED
    texturePoint = uv * textureScaleAndOffset.xy + textureScaleAndOffset.zw;
#endif
#ifdef GLOSSY
    facing = direction;
    towardsEye = normalize(eye.xyz - world.xyz);
#endif
#ifdef FOGGY
    fogShare = dot(world, eyePlane) * fogRamp.x + fogRamp.y;
#endif
}
