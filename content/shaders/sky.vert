// One triangle over the whole picture, behind everything.

out vec3 sight;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    vec4 world = clipToWorld * vec4(corner, 0.0, 1.0);
    sight = world.xyz / world.w - eye.xyz;
}
