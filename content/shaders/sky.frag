in vec3 sight;
out vec4 pixel;

void main() {
    float lowness = 1.0 - max(normalize(sight).y, 0.0);
    lowness *= lowness;
    pixel = vec4(mix(zenith.rgb, horizon.rgb, lowness * lowness), 1.0);
}
