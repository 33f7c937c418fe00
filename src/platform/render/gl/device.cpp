/*
 * Keeps OpenGL copies of meshes and textures, and counts what is drawn. `Bind` makes a copy on
 * first use and uploads again only when the source's version differs; the draw calls then use
 * whatever is bound. `BeginPicture` drops copies whose source is gone and restarts the counts, so
 * it belongs before the first draw of a picture.
 */
#include "platform/render/gl/device.h"

namespace dravelin::gl {
namespace {

/// Bottom row first and with premultiplied alpha, so that filtering draws no dark fringes.
std::vector<Pixel> TexelsOf(const Picture& picture) {
    std::vector<Pixel> texels(picture.pixels.size());
    auto texel = texels.begin();
    for (int y = picture.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Pixel pixel = picture.At(x, y);
            const auto scaled = [&pixel](int value) {
                // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
                // 100.
                return static_cast<std::uint8_t>((value * pixel.a + 127) / 255);
            };
            *texel++ = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return texels;
}

GLint ShrinkFilter(Sampling sampling, bool smoothMipmaps) {
    if (!sampling.mipmaps) return GL_LINEAR;
    return smoothMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

void Device::BeginPicture() {
    const auto isGone = [](const auto& entry) { return entry.first.expired(); };
    // The keys are weak, so a copy here never keeps its mesh or texture alive.
    std::erase_if(meshes_, isGone);
    std::erase_if(textures_, isGone);
    stats_ = {};
}

RenderStats Device::Stats() const {
    RenderStats stats = stats_;
    stats.meshes = static_cast<int>(meshes_.size());
    stats.textures = static_cast<int>(textures_.size());
    return stats;
}

void Device::Bind(const MeshRef& mesh) {
    MeshCopy& copy = meshes_[mesh];
    // Comes before the uploads because the layout object remembers the index buffer and the
    // attributes set below.
    glBindVertexArray(copy.layout);
    if (copy.version == mesh->version) return;
    // A second upload shows that the mesh changes, so from then on the driver is told to expect
    // frequent updates.
    const GLenum usage = copy.version ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    copy.version = mesh->version;

    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices, usage);
    // The attribute calls that follow read from the buffer bound last, so these four have to come
    // before the upload of the skin.
    Upload<Vertex>(GL_ARRAY_BUFFER, copy.vertices, mesh->vertices, usage);
    FeedFloats<Vertex>(0, 3, offsetof(Vertex, position));
    FeedFloats<Vertex>(1, 3, offsetof(Vertex, normal));
    FeedFloats<Vertex>(2, 2, offsetof(Vertex, uv));
    FeedFloats<Vertex>(3, 4, offsetof(Vertex, color));
    if (mesh->skin.empty()) return;

    Upload<SkinWeight>(GL_ARRAY_BUFFER, copy.skin, mesh->skin, usage);
    glEnableVertexAttribArray(4);
    // The integer form hands bone numbers to the shader unconverted, fit for use as indices.
    glVertexAttribIPointer(4, 2, GL_UNSIGNED_BYTE, sizeof(SkinWeight),
                           BufferOffset(offsetof(SkinWeight, bones)));
    FeedFloats<SkinWeight>(5, 1, offsetof(SkinWeight, blend));
}

void Device::Bind(const TextureRef& texture, bool smoothMipmaps) {
    TextureCopy& copy = textures_[texture];
    glBindTexture(GL_TEXTURE_2D, copy.object);
    const Sampling sampling = texture->GetSampling();
    // OpenGL stores sampling in the texture object, so it is set only when the filter differs from
    // the one last used.
    if (const GLint filter = ShrinkFilter(sampling, smoothMipmaps); filter != copy.shrinkFilter) {
        copy.shrinkFilter = filter;
        SetSampling(GL_TEXTURE_2D, filter, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (copy.version == texture->Version()) return;
    copy.version = texture->Version();

    const Picture& picture = texture->Pixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, TexelsOf(picture).data());
    // The smaller levels are made from the one just uploaded and have to follow each change. An
    // empty picture has nothing to make them from.
    if (sampling.mipmaps && !picture.pixels.empty()) glGenerateMipmap(GL_TEXTURE_2D);
}

void Device::DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    // The offset is in bytes: starting at index 6 means 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    stats_.triangles += static_cast<int>(indexCount / 3);
    ++stats_.drawCalls;
}

void Device::DrawBareTriangle() {
    // OpenGL's core profile wants a layout bound even without vertex data. The shader has to place
    // the three corners by vertex number.
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.triangles;
    ++stats_.drawCalls;
}

}  // namespace dravelin::gl
