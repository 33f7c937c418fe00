#include "content/art/ball_painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/glm.hpp>

namespace dravelin::art {
namespace {

using glm::vec2;
using glm::vec3;

constexpr int kHeight = 256;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPhi = std::numbers::phi_v<float>;

/// Lays `over` on `under` where `depth`, in radians, is positive, with an edge one pixel wide.
Paint Lay(Paint under, Paint over, float depth) {
    return Mix(under, over, std::clamp(depth * kHeight / kPi + 0.5f, 0.f, 1.f));
}

Paint Stitch(Paint paint, float distanceToSeam) {
    constexpr float kHalfSeam = 0.011f;
    return Lay(paint, Mix(paint, {10, 20, 48}, 0.4f), kHalfSeam - distanceToSeam);
}

/// Every direction made of these coordinates, by turning them round and changing their signs.
std::vector<vec3> Orbit(std::initializer_list<vec3> seeds) {
    std::vector<vec3> directions;
    for (const vec3& seed : seeds) {
        for (int signs = 0; signs < 8; ++signs) {
            vec3 v = glm::normalize(seed) *
                     vec3(signs & 1 ? -1 : 1, signs & 2 ? -1 : 1, signs & 4 ? -1 : 1);
            for (int turn = 0; turn < 3; ++turn, v = {v.y, v.z, v.x}) {
                if (std::ranges::count(directions, v) == 0) directions.push_back(v);
            }
        }
    }
    return directions;
}

const std::vector<vec3> kPentagons = Orbit({{0, 1, kPhi}});
const std::vector<vec3> kHexagons = Orbit({{1, 1, 1}, {0, kPhi, 1 / kPhi}});

/// The two panel centres closest to a point.
struct Neighbours {
    Neighbours(vec3 point, const std::vector<vec3>& centres) {
        for (const vec3& centre : centres) {
            if (glm::dot(point, centre) > glm::dot(point, second)) second = centre;
            if (glm::dot(point, second) > glm::dot(point, first)) std::swap(first, second);
        }
    }

    vec3 first{0}, second{0};
};

/// How far a point is on the side of panel `inner` of its seam with `outer`.
float Inside(vec3 point, vec3 inner, vec3 outer) {
    return glm::dot(point, glm::normalize(inner - outer));
}

Paint Classic(vec3 point, const BallPaints& paints) {
    // On a truncated icosahedron the pentagons lie a little further out than the hexagons.
    constexpr float kPentagonWeight = 0.9742f;
    const Neighbours hexagons(point, kHexagons);
    const vec3 pentagon = Neighbours(point, kPentagons).first * kPentagonWeight;
    const float depth = Inside(point, pentagon, hexagons.first);
    const Paint leather = Stitch(paints.leather, Inside(point, hexagons.first, hexagons.second));
    return Lay(Lay(leather, paints.trim, depth + 0.04f), paints.main, depth);
}

Paint Stars(vec3 point, const BallPaints& paints) {
    const auto [centre, next] = Neighbours(point, kPentagons);
    const vec3 ray = glm::normalize(next - centre * glm::dot(next, centre));
    const vec2 flat{glm::dot(point, ray), std::abs(glm::dot(point, glm::cross(centre, ray)))};
    const float depth = 0.17f - glm::dot(flat, vec2{0.4f, 0.92f});
    const Paint leather = Stitch(paints.leather, Inside(point, centre, next));
    return Lay(Lay(leather, paints.trim, depth + 0.035f), paints.main, depth);
}

Paint Rings(vec3 point, const BallPaints& paints) {
    const auto [centre, next] = Neighbours(point, kPentagons);
    const float radius = glm::distance(point, centre);
    const Paint leather = Stitch(paints.leather, Inside(point, centre, next));
    const Paint ring = Lay(leather, paints.main, 0.075f - std::abs(radius - 0.33f));
    return Lay(ring, paints.trim, 0.17f - radius);
}

/// A point as seen on the face of a cube that it is nearest to, each way from -1 to 1.
vec2 OnCube(vec3 point) {
    const vec3 size = glm::abs(point);
    if (size.x >= size.y && size.x >= size.z) return vec2{point.y, point.z} / size.x;
    if (size.y >= size.z) return vec2{point.z, point.x} / size.y;
    return vec2{point.x, point.y} / size.z;
}

float DistanceToCubeEdge(vec2 face) {
    return (1 - std::max(std::abs(face.x), std::abs(face.y))) / 2;
}

Paint Swirl(vec3 point, const BallPaints& paints) {
    const vec2 face = OnCube(point);
    const float radius = glm::length(face);
    const float blade = std::sin(3 * std::atan2(face.y, face.x) + 5 * radius) + 0.95f - 2 * radius;
    const float depth = blade * 0.1f;
    const Paint leather = Stitch(paints.leather, DistanceToCubeEdge(face));
    return Lay(Lay(leather, paints.trim, depth + 0.04f), paints.main, depth);
}

Paint Strips(vec3 point, const BallPaints& paints) {
    const vec2 face = OnCube(point);
    const float depth = (0.3f - std::abs(face.x)) * 0.8f;
    const Paint strip = Lay(Lay(paints.leather, paints.trim, depth + 0.07f), paints.main, depth);
    return Stitch(strip, DistanceToCubeEdge(face));
}

vec3 DirectionAt(int x, int y) {
    const float longitude = (x + 0.5f) / kHeight * kPi;
    const float fromPole = (y + 0.5f) / kHeight * kPi;
    return {std::sin(fromPole) * std::cos(longitude), std::cos(fromPole),
            std::sin(fromPole) * std::sin(longitude)};
}

}  // namespace

Raster PaintBall(std::string_view pattern, const BallPaints& paints) {
    const std::map<std::string_view, Paint (*)(vec3, const BallPaints&)> patterns{
        {"classic", Classic},
        {"stars", Stars},
        {"rings", Rings},
        {"swirl", Swirl},
        {"strips", Strips}};
    const auto found = patterns.find(pattern);
    if (found == patterns.end()) {
        throw std::runtime_error(fmt::format("there is no ball pattern \"{}\"", pattern));
    }
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel)); };
    Raster raster{2 * kHeight, kHeight};
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            const Paint paint = found->second(DirectionAt(x, y), paints);
            raster.pixels.push_back({byte(paint.r), byte(paint.g), byte(paint.b), 255});
        }
    }
    return raster;
}

}  // namespace dravelin::art
