/*
 * Builds one mesh of camera-facing quads straight in world coordinates. The constructor and Shift
 * settle where the cards stand and the bounds they fill. PrepareMesh rewrites the vertices when
 * the camera's sight has drifted from the one last built for, or when Shift has cleared it.
 */
#include "match/stadium/crowd/crowd_block.h"

#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace dravelin {

CrowdBlock::CrowdBlock(std::vector<Card> cards)
    : Drawable(std::make_shared<Mesh>(), nullptr), cards_(std::move(cards)) {
    inWorldSpace = true;
    for (const Card& card : cards_) {
        bounds_.Include(card.foot + kUp * (card.size.y / 2), card.size.y / 2);
    }
}

void CrowdBlock::Shift(Vec3 offset) {
    bounds_ = {};
    for (Card& card : cards_) {
        card.foot += offset;
        bounds_.Include(card.foot + kUp * (card.size.y / 2), card.size.y / 2);
    }
    // The mesh still holds the old places, so even an unmoving camera must bring a rebuild.
    facedSight_.reset();
}

void CrowdBlock::PrepareMesh(const Camera& camera) {
    // The cosine of about two degrees, a turn that nobody sees.
    constexpr float kSameSight = 0.9994f;
    // Leaning back keeps the cards tall for a high camera; any more and they sink into the steps.
    constexpr float kLean = 0.45f;
    const Node& eye = camera.GetNode();
    // The comparison is with the sight of the last build, not of the last frame, so a slow turn
    // adds up until it counts.
    if (facedSight_ && glm::dot(*facedSight_, eye.Forward()) > kSameSight) return;
    facedSight_ = eye.Forward();

    const Vec3 right = eye.Right();
    const Vec3 up = glm::normalize(Lerp(kUp, eye.Up(), kLean));
    mesh->vertices.clear();
    mesh->indices.clear();
    ++mesh->version;
    for (const Card& card : cards_) {
        const auto a = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // A card 2 wide and 3 high spans -1 to 1 across and 0 to 3 up from its foot.
            const Vec2 offset = (corner - Vec2(0.5f, 0)) * card.size;
            mesh->vertices.push_back({card.foot + right * offset.x + up * offset.y,
                                      kUp,
                                      {Lerp(card.left, card.right, corner.x), corner.y},
                                      card.color});
        }
        mesh->indices.insert(mesh->indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
    }
}

}  // namespace dravelin
