/*
 * Simulates a mesh as a Bullet soft body that is stepped by hand and pushed about by spheres.
 * Vertices at the same place share a knot, and triangle sides become the threads between knots.
 * PlaceSphere works out how far each knot has to give way, measured from its home, and Step then
 * moves the knots, enforces those depths and writes the mesh. Once the cloth has come to rest
 * steps do nothing, until a sphere that touches or touched it changes.
 */
#include "platform/physics/bullet/cloth_sheet.h"

#include <array>
#include <map>
#include <set>

#include "platform/physics/bullet/convert.h"

namespace dravelin::physics {
namespace {

constexpr float kWeldDistance = 0.001f;
constexpr int kThreadIterations = 3;
// The cloth is still while no knot moves farther than this in a step.
constexpr btScalar kStillDistance = 0.0005;

}  // namespace

ClothSheet::ClothSheet(const Mesh& mesh, const ClothSetup& setup) : setup_(setup) {
    weightless_.m_gravity.setZero();
    // The order matters: threads need the knots, and the normals read the body's nodes in their
    // home positions.
    TieKnots(mesh);
    Weave(mesh);
    const std::vector<btVector3> normals = KnotNormals(mesh);
    for (std::size_t i = 0; i < knots_.size(); ++i) knots_[i].homeNormal = normals[i];
}

// Rounds positions to a grid of 0.001, so x = 0.0102 and x = 0.0104 both fall into cell 10 and
// become one knot. This holds the cloth together where a mesh repeats vertices along a seam. The
// first vertex in a cell fixes the knot's home and whether it is pinned.
void ClothSheet::TieKnots(const Mesh& mesh) {
    std::map<std::array<long, 3>, int> knotAt;
    std::vector<btVector3> homes;
    std::vector<btScalar> masses;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 cell = vertex.position / kWeldDistance;
        const auto [entry, isNew] = knotAt.try_emplace(
            {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}, std::ssize(knots_));
        knotOfVertex_.push_back(entry->second);
        if (!isNew) continue;

        const btVector3 home = ToBullet(vertex.position);
        const bool pinned = setup_.isPinned && setup_.isPinned(vertex.position);
        if (knots_.empty()) bounds_ = {home, home};
        bounds_.min.setMin(home);
        bounds_.max.setMax(home);
        knots_.push_back({home, btVector3(0, 0, 0), pinned});
        homes.push_back(home);
        // Bullet treats a node of mass 0 as immovable.
        masses.push_back(pinned ? 0 : 1);
    }
    body_ =
        std::make_unique<btSoftBody>(&weightless_, std::ssize(homes), homes.data(), masses.data());
    body_->m_materials[0]->m_kLST = std::clamp(setup_.stiffness, 0.01f, 1.0f);
    body_->m_cfg.piterations = kThreadIterations;
    // Bullet's own collisions are off; HoldKnots takes their place.
    body_->m_cfg.collisions = 0;
    // Turns a damping rate per second into the share of speed lost in one step.
    body_->m_cfg.kDP = 1 - std::exp(-setup_.damping * kPhysicsStepSeconds);
}

void ClothSheet::Weave(const Mesh& mesh) {
    std::set<std::pair<int, int>> threads;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (std::size_t side = 0; side < 3; ++side) {
            // The checked access throws on an index beyond the vertices, before KnotNormals uses
            // the same indices unchecked.
            const int a = knotOfVertex_.at(mesh.indices[i + side]);
            const int b = knotOfVertex_.at(mesh.indices[i + (side + 1) % 3]);
            // Skips sides that welding has shrunk to a point and those between two pinned knots,
            // which could not move anyway. Since the pair is sorted, 3-7 and 7-3 from neighbouring
            // triangles make one thread.
            if (a != b && !(knots_[a].pinned && knots_[b].pinned))
                threads.insert(std::minmax(a, b));
        }
    }
    for (const auto& [a, b] : threads) {
        body_->appendLink(a, b);
        // Adds up to the mean: threads of length 1 and 3 give 2.
        threadLength_ += knots_[a].home.distance(knots_[b].home) / std::ssize(threads);
    }
}

std::vector<btVector3> ClothSheet::KnotNormals(const Mesh& mesh) const {
    std::vector<btVector3> normals(knots_.size(), btVector3(0, 0, 0));
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const int a = knotOfVertex_[mesh.indices[i]];
        const int b = knotOfVertex_[mesh.indices[i + 1]];
        const int c = knotOfVertex_[mesh.indices[i + 2]];
        const auto& nodes = body_->m_nodes;
        // The cross product is left at its full length, which grows with the triangle's area, so
        // large triangles count for more.
        const btVector3 normal = (nodes[b].m_x - nodes[a].m_x).cross(nodes[c].m_x - nodes[a].m_x);
        for (int corner : {a, b, c}) normals[corner] += normal;
    }
    for (btVector3& normal : normals) normal.safeNormalize();
    return normals;
}

void ClothSheet::PlaceSphere(std::size_t index, const Sphere& sphere) {
    if (index >= pushers_.size()) pushers_.resize(index + 1);
    Pusher& pusher = pushers_[index];
    // A resting sphere must not reset the count of still steps, or the cloth would never sleep.
    if (sphere == pusher.sphere) return;

    const Sphere before = std::exchange(pusher.sphere, sphere);
    const bool wasTouching = !pusher.dents.empty();
    pusher.dents.clear();
    const btVector3 center = ToBullet(sphere.center);
    const btVector3 reach = btVector3(1, 1, 1) * (sphere.radius + setup_.maxStretch);
    if (sphere.radius > 0 && bounds_.Overlaps({center - reach, center + reach})) {
        // While it touches, a sphere keeps to the side from which it came.
        if (!wasTouching) {
            const btVector3 origin = before.radius > 0 ? ToBullet(before.center) : center;
            // A sphere last seen above the cloth pushes against the normals, one from below along
            // them. If it had no radius before, its present centre decides.
            pusher.heading = HeightAbove(origin) > 0 ? -1 : 1;
        }
        FindDents(pusher);
    }
    // Wakes the cloth on leaving as well, so that it can swing back.
    if (wasTouching || !pusher.dents.empty()) stillSteps_ = 0;
}

// Measured along the normal of the knot whose home is nearest; negative is behind the cloth.
btScalar ClothSheet::HeightAbove(const btVector3& point) const {
    const auto nearest = std::ranges::min_element(
        knots_, {}, [&point](const Knot& knot) { return knot.home.distance2(point); });
    return nearest == knots_.end() ? 0 : (point - nearest->home).dot(nearest->homeNormal);
}

void ClothSheet::FindDents(Pusher& pusher) const {
    const btVector3 center = ToBullet(pusher.sphere.center);
    // Wider than the sphere by a thread, so that it always has knots ahead of it.
    const btScalar width = pusher.sphere.radius + threadLength_;
    // Knots that it is much farther past than the nearest one are on a wall around the corner.
    const btScalar mostPast = std::min<btScalar>(
        HeightAbove(center) * pusher.heading + pusher.sphere.radius, setup_.maxStretch);
    for (int i = 0; i < std::ssize(knots_); ++i) {
        const Knot& knot = knots_[i];
        if (knot.pinned) continue;
        const btVector3 direction = knot.homeNormal * pusher.heading;
        const btVector3 offset = center - knot.home;
        const btScalar past = offset.dot(direction);
        // Square of the sideways distance as a share of the width. With radius 1 and the centre
        // level with the knot, a knot straight ahead has to give way by 1, and one at half the
        // width by about 0.87.
        const btScalar asideSquared = (offset.length2() - past * past) / (width * width);
        if (asideSquared >= 1 || past > mostPast) continue;
        const btScalar depth = past + pusher.sphere.radius * btSqrt(1 - asideSquared);
        if (depth > 0) pusher.dents.push_back({i, direction, depth});
    }
}

void ClothSheet::Step(Mesh& mesh) {
    if (IsSleeping()) return;
    auto& nodes = body_->m_nodes;
    const btScalar pull = setup_.tension * kPhysicsStepSeconds;
    // Acts as a spring towards home, stronger the farther a knot is away.
    for (int i = 0; i < nodes.size(); ++i) nodes[i].m_v += (knots_[i].home - nodes[i].m_x) * pull;

    body_->predictMotion(kPhysicsStepSeconds);
    // Before the threads so that the neighbours follow, and after them so that nothing sinks in.
    HoldKnots();
    body_->solveConstraints();
    HoldKnots();

    bool still = true;
    for (int i = 0; i < nodes.size(); ++i) {
        // predictMotion stored the position from the start of the step in `m_q`. One knot that has
        // moved too far starts the count again.
        still &= nodes[i].m_x.distance2(nodes[i].m_q) < kStillDistance * kStillDistance;
    }
    stillSteps_ = still ? stillSteps_ + 1 : 0;
    Write(mesh);
}

void ClothSheet::HoldKnots() {
    auto& nodes = body_->m_nodes;
    for (const Pusher& pusher : pushers_) {
        for (const Dent& dent : pusher.dents) {
            btVector3& position = nodes[dent.knot].m_x;
            const btScalar depth = (position - knots_[dent.knot].home).dot(dent.direction);
            // Only pushes outwards: at depth 0.1 with 0.3 required the knot moves by 0.2, while
            // one already deeper stays.
            if (depth < dent.depth) position += dent.direction * (dent.depth - depth);
        }
    }
    for (int i = 0; i < nodes.size(); ++i) {
        const btVector3 stretch = nodes[i].m_x - knots_[i].home;
        // Comes after the dents, so the greatest stretch holds even against a sphere.
        if (stretch.length2() > setup_.maxStretch * setup_.maxStretch) {
            nodes[i].m_x = knots_[i].home + stretch.normalized() * setup_.maxStretch;
        }
    }
}

// Expects the vertices in the order in which the constructor saw them. The new version marks the
// mesh as changed.
void ClothSheet::Write(Mesh& mesh) const {
    const std::vector<btVector3> normals = KnotNormals(mesh);
    for (std::size_t i = 0; i < knotOfVertex_.size(); ++i) {
        mesh.vertices[i].position = FromBullet(body_->m_nodes[knotOfVertex_[i]].m_x);
        mesh.vertices[i].normal = FromBullet(normals[knotOfVertex_[i]]);
    }
    ++mesh.version;
}

}  // namespace dravelin::physics
