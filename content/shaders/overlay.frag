in vec4 premultiplied;
out vec4 pixel;

#ifdef TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
#endif

void main() {
#ifdef TEXTURED
    pixel = premultiplied * texture(picture, texturePoint);
#else
    pixel = premultiplied;
#endif
}
