/*
 * Draws a figure with one of two meshes, chosen for each camera by how tall the figure stands in
 * the picture. The coarse mesh is built at construction; the fine one is built from the stored
 * appearance on first need and then kept.
 */
#include "match/character/model/figure_drawable.h"

#include "match/character/model/figure_mesh.h"
#include "platform/render/camera.h"

namespace dravelin {
namespace {

/// The share of the picture's height from which a figure's corners would show.
constexpr float kNearShare = 0.25f;
constexpr float kBodyGloss = 0.45f;

MaterialRef KitOf(const FigureAppearance& appearance) {
    return appearance.kit ? appearance.kit : MakeMaterial({.name = "PlainKit"});
}

}  // namespace

// The base is initialised first, so it reads `appearance` before the member takes it over by move.
// `farMesh_` then keeps the mesh that the base was given.
FigureDrawable::FigureDrawable(FigureAppearance appearance, const Node& model,
                               const Skeleton& skeleton)
    : SkinnedDrawable(BuildFigureMesh(appearance, FigureDetail::Far), KitOf(appearance), model,
                      skeleton.bones),
      appearance_(std::move(appearance)),
      farMesh_(mesh) {
    // Follows the kit in the list, as the mesh's section 1 follows section 0.
    materials.push_back(MakeMaterial({.name = "FigureBody", .gloss = kBodyGloss}));
}

void FigureDrawable::PrepareMesh(const Camera& camera) {
    const Node& node = GetNode();
    const float height = node.Scale().y * (skeleton::kHeadY + skeleton::kHeadRadius);
    // Measuring along the camera's up keeps a steep view from above from shortening the figure.
    // Feet at 0.3 and top at 0.6 give a share of 0.3, which is near.
    const Vec3 top = node.Position() + camera.GetNode().Up() * height;
    const float share = camera.WorldToViewport(top).y - camera.WorldToViewport(node.Position()).y;
    const bool isNear = std::abs(share) > kNearShare;
    if (isNear && !nearMesh_) nearMesh_ = BuildFigureMesh(appearance_, FigureDetail::Near);
    mesh = isNear ? nearMesh_ : farMesh_;
}

}  // namespace dravelin
