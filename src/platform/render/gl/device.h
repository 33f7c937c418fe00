#pragma once

#include <map>
#include <memory>

#include "platform/render/gl/gl_object.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace dravelin::gl {

/// The graphics card's copies of meshes and textures, and the count of what is drawn with them.
class Device {
public:
    /// Frees the copies of what is gone, and starts the counts anew.
    void BeginPicture();
    RenderStats Stats() const;

    // Each brings the copy up to date first.
    void Bind(const MeshRef& mesh);
    void Bind(const TextureRef& texture, bool smoothMipmaps);

    /// From the bound vertex array.
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);
    /// For a shader that makes up its own three corners.
    void DrawBareTriangle();

private:
    struct MeshCopy {
        std::optional<std::uint32_t> version;
        VertexArray layout;
        Buffer vertices;
        Buffer skin;
        Buffer indices;
    };
    struct TextureCopy {
        std::optional<std::uint32_t> version;
        GLint shrinkFilter = GL_NONE;
        TextureObject object;
    };

    // A weak key keeps its identity when the original is gone and its address is used again.
    template <class Original, class Copy>
    using Copies = std::map<std::weak_ptr<Original>, Copy, std::owner_less<>>;

    Copies<Mesh, MeshCopy> meshes_;
    Copies<Texture, TextureCopy> textures_;
    VertexArray noVertices_;
    RenderStats stats_;
};

}  // namespace dravelin::gl
