#pragma once

#include <memory>
#include <vector>

#include <BulletSoftBody/btSoftBody.h>

#include "platform/physics/bullet/actor.h"
#include "platform/physics/cloth.h"

namespace dravelin::physics {

/// The knots and threads of a cloth, in the space of its mesh.
///
/// Bullet moves the knots and keeps the threads. The spheres are dealt with here, because a fast
/// ball jumps over a cloth in one step and a small one slips between its knots.
class ClothSheet {
public:
    struct Sphere {
        Vec3 center;
        /// 0 for one that is absent.
        float radius = 0;

        bool operator==(const Sphere&) const = default;
    };

    ClothSheet(const Mesh& mesh, const ClothSetup& setup);

    bool IsSleeping() const { return stillSteps_ >= kStillStepsToSleep; }

    /// Says where the sphere in this place of the cloth's list is now.
    void PlaceSphere(std::size_t index, const Sphere& sphere);
    std::size_t SphereCount() const { return pushers_.size(); }

    /// Advances by one physics step, and writes `mesh` unless the cloth sleeps.
    void Step(Mesh& mesh);

private:
    static constexpr int kStillStepsToSleep = 20;

    struct Knot {
        btVector3 home;
        btVector3 homeNormal;
        bool pinned;
    };
    /// Keeps a knot at least `depth` away from its home along `direction`.
    struct Dent {
        int knot;
        btVector3 direction;
        btScalar depth;
    };
    struct Pusher {
        Sphere sphere;
        /// 1 when it pushes along the cloth's normals, -1 against them.
        btScalar heading = 1;
        std::vector<Dent> dents;
    };

    void TieKnots(const Mesh& mesh);
    void Weave(const Mesh& mesh);
    std::vector<btVector3> KnotNormals(const Mesh& mesh) const;

    /// Along the normal of the nearest knot, with the cloth at rest.
    btScalar HeightAbove(const btVector3& point) const;
    void FindDents(Pusher& pusher) const;
    void HoldKnots();
    void Write(Mesh& mesh) const;

    ClothSetup setup_;
    btSoftBodyWorldInfo weightless_;
    std::unique_ptr<btSoftBody> body_;
    std::vector<Knot> knots_;
    std::vector<int> knotOfVertex_;
    Aabb bounds_;
    btScalar threadLength_ = 0;

    std::vector<Pusher> pushers_;
    int stillSteps_ = kStillStepsToSleep;
};

}  // namespace dravelin::physics
