layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec2 screenSize;

out vec4 premultiplied;
out vec2 texturePoint;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    premultiplied = vec4(color.rgb, 1.0) * color.a;
    texturePoint = uv;
}
