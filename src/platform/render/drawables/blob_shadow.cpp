/*
 * Draws a flat disc at a fixed height under the node, with a soft rim made from vertex alpha. All
 * blobs share one mesh and one material from a service; radius and tint are what each keeps for
 * itself, so the shared two must not be changed for a single blob.
 */
#include "platform/render/drawables/blob_shadow.h"

#include "platform/render/graphics_settings.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

MeshRef FadingDisc() {
    constexpr float kSolidRadius = 0.6f;
    MeshRef disc = MeshBuilder().Lathe({{1, 0}, {kSolidRadius, 0}, {0, 0}}, 14).Build();
    for (Vertex& vertex : disc->vertices) {
        // Full up to the solid radius, then falling to 0 at the rim: at 0.8 it is 0.2 / 0.4 = 0.5.
        // The ring at 0.6 is there because colours are interpolated only between vertices.
        vertex.color.a = Clamp01((1 - glm::length(vertex.position)) / (1 - kSolidRadius));
    }
    return disc;
}

// Shared, so that all blobs are drawn in one call, below the markers on the ground.
struct BlobLook : Service {
    MeshRef mesh = FadingDisc();
    MaterialRef material = MakeMaterial({.name = "BlobShadow",
                                         .shader = Shader::Unlit,
                                         .blend = Blend::Alpha,
                                         .decal = true,
                                         .order = -10});
};

}  // namespace

BlobShadow::BlobShadow(float worldRadius)
    : Drawable(Engine::Get<BlobLook>().mesh, Engine::Get<BlobLook>().material),
      radius(worldRadius) {
    tint = {0, 0.02f, 0.06f, 0.4f};
}

Bounds BlobShadow::WorldBounds() const {
    const bool shows = always || Engine::Get<GraphicsSettings>().shadows == Shadows::Off;
    // An empty box stands for nothing to show.
    return shows ? Drawable::WorldBounds() : Bounds();
}

Mat4 BlobShadow::MeshToWorld() const {
    const Vec3 above = GetNode().Position();
    // Only the node's x and z count, so its tilt, scale and height leave the disc unchanged.
    return ComposeMatrix({above.x, groundHeight, above.z}, kNoRotation, Vec3(radius));
}

}  // namespace dravelin
