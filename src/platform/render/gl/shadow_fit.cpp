#include "platform/render/gl/shadow_fit.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace dravelin::gl {
namespace {

/// A view is split only where its far end is this many times as distant as its near end.
constexpr float kDepthRatioPerCascade = 3;
/// Nothing nearer needs a map of its own.
constexpr float kNearestSplitBase = 4;
/// A map's rim stays empty, because everything outside the map reads it.
constexpr float kRimTexels = 4;
/// A stable map changes its size in steps of this factor.
constexpr float kStableSizeStep = 1.2f;

/// The heights between which a shadow can fall.
struct Slab {
    float bottom;
    float top;
};

/// The box, in the space of `worldToSpace`, around what a camera sees of the slab between two
/// distances.
Bounds SeenPart(const Camera& camera, float aspect, float from, float to, Slab slab,
                const Mat4& worldToSpace) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = camera.ViewportToWorld(Vec3(i & 1, i >> 1 & 1, i & 4 ? to : from), aspect);
    }
    Bounds seen;
    const auto includeEdge = [&](Vec3 low, Vec3 high) {
        if (low.y > high.y) std::swap(low, high);
        if (high.y < slab.bottom || low.y > slab.top) return;
        const auto at = [&](float y) { return Lerp(low, high, (y - low.y) / (high.y - low.y)); };
        seen.Include(Vec3(worldToSpace * Vec4(low.y < slab.bottom ? at(slab.bottom) : low, 1)));
        seen.Include(Vec3(worldToSpace * Vec4(high.y > slab.top ? at(slab.top) : high, 1)));
    };
    for (int i = 0; i < 8; ++i) {
        for (const int axis : {1, 2, 4}) {
            if (!(i & axis)) includeEdge(corners[i], corners[i | axis]);
        }
    }
    return seen;
}

Rect Footprint(const Bounds& bounds) { return {Vec2(bounds.min), Vec2(bounds.max)}; }

Rect MapAreaAround(Rect needed, const GraphicsOptions& options) {
    const float side = static_cast<float>(ShadowMapSide(options.shadowResolution));
    Vec2 size = glm::max(needed.Size(), 1.0f) * (side / (side - 2 * kRimTexels));
    if (options.shadowFit == ShadowFit::Close) {
        return {needed.Center() - size / 2.0f, needed.Center() + size / 2.0f};
    }
    size = glm::pow(Vec2(kStableSizeStep), glm::ceil(glm::log(size) / std::log(kStableSizeStep)));
    const Vec2 texel = size / side;
    const Vec2 corner = glm::round((needed.Center() - size / 2.0f) / texel) * texel;
    return {corner, corner + size};
}

}  // namespace

Mat4 ShadowLayout::WorldToClip(const Cascade& cascade) const {
    const Rect& area = cascade.area;
    return glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, 0.0f, 1.0f) * worldToSun;
}

int ShadowMapSide(ShadowResolution resolution) { return 512 << static_cast<int>(resolution); }

ShadowLayout FitShadows(const Camera& camera, float aspect, Quat sunRotation, const Bounds& casters,
                        const Bounds& receivers, const GraphicsOptions& options) {
    if (casters.IsEmpty() || receivers.IsEmpty()) return {};
    const Slab slab{receivers.min.y - 0.01f, std::min(receivers.max.y, casters.max.y) + 0.01f};
    const Mat4 worldToView = camera.WorldToView();
    const Bounds seen =
        SeenPart(camera, aspect, camera.nearPlane, camera.farPlane, slab, worldToView);
    const Bounds receiversInView = receivers.Transformed(worldToView);
    const float nearest = std::max(seen.min.z, receiversInView.min.z);
    const float farthest = std::min(seen.max.z, receiversInView.max.z);
    if (slab.top < slab.bottom || farthest < nearest) return {};

    const Mat4 turn = glm::mat4_cast(glm::conjugate(sunRotation));
    const Bounds casting = casters.Transformed(turn);
    const float depth = casting.Size().z + 2;
    ShadowLayout layout;
    layout.worldToSun =
        ComposeMatrix({0, 0, (1 - casting.min.z) / depth}, kNoRotation, {1, 1, 1 / depth}) * turn;

    const float base = std::max(nearest, kNearestSplitBase);
    const float ratio = std::max(farthest / base, 1.0f);
    const int wanted =
        static_cast<int>(std::ceil(std::log(ratio) / std::log(kDepthRatioPerCascade)));
    const int count = std::clamp(std::min(wanted, options.shadowCascades), 1, kMaxCascades);
    float start = nearest;
    for (int i = 1; i <= count; ++i) {
        const float end = base * std::pow(ratio, static_cast<float>(i) / static_cast<float>(count));
        const Rect needed = Footprint(SeenPart(camera, aspect, start, end, slab, turn))
                                .Intersection(Footprint(casting));
        // Any area serves a stretch on which no shadow falls.
        const Rect area = needed.IsEmpty() ? Footprint(casting) : needed;
        layout.cascades.push_back({start, MapAreaAround(area, options)});
        start = end;
    }
    return layout;
}

}  // namespace dravelin::gl
