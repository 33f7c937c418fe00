// Textures and the result have premultiplied alpha.

in vec4 litColor;
out vec4 pixel;

#ifdef TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
uniform float alphaCutoff;
#endif
#ifdef GLOSSY
in vec3 facing;
in vec3 towardsEye;
uniform float gloss;
#endif
#ifdef FOGGY
in float fogShare;
#endif

#ifdef SHADOWED
in vec3 shadeColor;
in vec4 sunPoint;
uniform highp sampler2DArrayShadow shadowMaps;

float Sunshine() {
    vec4 point = vec4(sunPoint.xy, 0.0, sunPoint.z);
#ifdef CASCADED
    bvec3 begun = greaterThan(sunPoint.www, cascadeStarts.xyz);
    vec4 map = mix(cascades[0], cascades[1], bvec4(begun.x));
    map = mix(map, cascades[2], bvec4(begun.y));
    map = mix(map, cascades[3], bvec4(begun.z));
    point.xyz = vec3(point.xy * map.xy + map.zw, dot(vec3(begun), vec3(1.0)));
#endif
#ifdef SOFT_SHADOWS
    vec4 along = vec4(0.8, 0.4, 0.0, 0.0) * cascadeStarts.w;
    vec4 across = vec4(-along.y, along.x, 0.0, 0.0);
    return 0.25 * (texture(shadowMaps, point + along) + texture(shadowMaps, point - along) +
                   texture(shadowMaps, point + across) + texture(shadowMaps, point - across));
#else
    return texture(shadowMaps, point);
#endif
}
#endif

void main() {
    pixel = litColor;
#ifdef SHADOWED
    pixel.rgb = mix(shadeColor, pixel.rgb, Sunshine());
#endif

#ifdef TEXTURED
    vec4 texel = texture(picture, texturePoint);
#ifdef CUT_OUT
    if (texel.a < alphaCutoff) discard;
#ifndef BLENDED
    texel.rgb /= texel.a;
#endif
#endif
    pixel *= texel;
#endif
#ifndef BLENDED
    pixel.a = 1.0;
#endif

#ifdef GLOSSY
    vec3 normal = normalize(facing);
    float highlight = pow(max(dot(normal, normalize(towardsEye + towardsSun.xyz)), 0.0), 24.0);
    float rim = pow(1.0 - min(abs(dot(normal, towardsEye)), 1.0), 3.0) * (normal.y * 0.25 + 0.35);
    pixel.rgb += (sunLight.rgb * highlight + lightFromAbove.rgb * rim) * gloss * pixel.a;
#endif
#ifdef FOGGY
    pixel.rgb = mix(pixel.rgb, horizon.rgb * pixel.a, clamp(fogShare, 0.0, 1.0));
#endif
}
