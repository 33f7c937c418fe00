// What stays the same for everything that one camera draws. `PassUniforms` mirrors this block.
layout(std140) uniform Pass {
    mat4 worldToClip;
    mat4 clipToWorld;
    // x and y across the sun's rays, z from 0 to 1 along them.
    mat4 worldToSun;
    // Scale (xy) and offset (zw) from there into each shadow map.
    vec4 cascades[4];
    // The distances from the camera at which the second, third and fourth map begin (xyz), and the
    // size of a texel (w).
    vec4 cascadeStarts;
    vec4 eye;
    // dot(position, this) is the distance in front of the camera.
    vec4 eyePlane;
    vec4 towardsSun;
    vec4 sunLight;
    vec4 lightFromAbove;
    vec4 lightFromBelow;
    vec4 zenith;
    vec4 horizon;
    // Scale (x) and offset (y) from a distance to the share of fog.
    vec4 fogRamp;
};
