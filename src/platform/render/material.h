#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/overlay.h"
#include "platform/render/texture.h"

namespace dravelin {

enum class Shader {
    Lit,    ///< by the sun and the sky
    Unlit,  ///< the plain colours
};

/// By the name "Lit" or "Unlit".
std::optional<Shader> FindShader(std::string_view name);

/// How a surface looks: its texture times `color` times the vertex colours. A change shows on
/// everything that shares the material; `Drawable::OwnMaterial` makes a private copy.
struct Material {
    std::string name;
    Shader shader = Shader::Lit;
    Color color;
    /// Null draws plain colour.
    TextureRef texture;
    /// The texture is read at uv * `textureScale` + `textureOffset`.
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    /// 0 to 1: a highlight and a rim of sky light, which give dark round shapes their form. It is
    /// worked out for every pixel, so keep it for small things.
    float gloss = 0;

    /// Only opaque surfaces hide what is drawn after them.
    Blend blend = Blend::Opaque;
    /// Where the texture has less alpha than this, the surface and its shadow have a hole.
    float alphaCutoff = 0;
    bool twoSided = false;
    /// False draws over whatever is nearer.
    bool depthTest = true;
    /// Wins against a surface in the same plane, as lines on the lawn must.
    bool decal = false;
    bool fog = true;
    /// Opaque surfaces are drawn first, then blended ones from far to near; within each of the two
    /// groups a lower order comes first.
    int order = 0;
    /// Named numbers for effects. The two shaders read none of them.
    std::map<std::string, float> parameters;
};

using MaterialRef = std::shared_ptr<Material>;

/// As `MakeMaterial({.name = "Post", .color = kWhite})`.
inline MaterialRef MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace dravelin
