/*
 * Shows a texture on a unit square, with a material made for each sprite, so `SetTexture` on one
 * leaves the others alone.
 */
#include "platform/render/drawables/world_sprite.h"

#include "platform/render/mesh_builder.h"

namespace dravelin {

WorldSprite::WorldSprite(TextureRef texture, Vec2 worldSize)
    : Drawable(MeshBuilder().Quad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}).Build(),
               MakeMaterial({.name = "Sprite",
                             .shader = Shader::Unlit,
                             .texture = std::move(texture),
                             .blend = Blend::Alpha,
                             .twoSided = true,
                             .decal = true})),
      size(worldSize) {}

Mat4 WorldSprite::MeshToWorld() const {
    // Size and pivot apply before the node's matrix: size (2, 1) with a centred pivot spans x from
    // -1 to 1.
    return Drawable::MeshToWorld() *
           ComposeMatrix(Vec3(-pivot * size, 0), kNoRotation, Vec3(size, 1));
}

}  // namespace dravelin
