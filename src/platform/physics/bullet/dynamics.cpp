/*
 * Sets up Bullet's world and replaces its surface rules with those of the colliders. Bullet finds
 * the contacts of a step, then calls solveConstraints, which rewrites friction and restitution on
 * the contact points and drops those that a sweep will handle, before the base class solves the
 * rest. IsSupported reads the impulses that this solve left in the same points, so its answer
 * belongs to the last step.
 */
#include "platform/physics/bullet/dynamics.h"

namespace dravelin::physics {
namespace {

// Bodies beyond this still collide, only the search for their neighbours is slower.
constexpr btScalar kWorldRadius = 1200;
constexpr int kSolverIterations = 16;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

btVector3 VelocityAt(const Actor& actor, const btVector3& point) {
    const btRigidBody& body = actor.Native();
    return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

// The normal points from b to a, so the result is positive while the two approach. With a falling
// at 3 onto a resting b and the normal straight up, it is (0 - -3) * 1 = 3.
btScalar ClosingSpeed(const Actor& a, const Actor& b, const btManifoldPoint& point) {
    return (VelocityAt(b, point.m_positionWorldOnB) - VelocityAt(a, point.m_positionWorldOnA))
        .dot(point.m_normalWorldOnB);
}

struct OverlapResult : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        overlapping |= point.getDistance() <= 0;
        return 0;
    }

    bool overlapping = false;
};

}  // namespace

SurfaceMaterial CombinedSurface(const Actor& a, const Actor& b) {
    const SurfaceMaterial& first = a.GetCollider()->material;
    const SurfaceMaterial& second = b.GetCollider()->material;
    // Frictions of 0.4 and 0.9 give 0.6, and a surface without friction makes the pair slide
    // freely. The less bouncy surface decides the bounce.
    return {.friction = std::sqrt(first.friction * second.friction),
            .restitution = std::min(first.restitution, second.restitution)};
}

DynamicsParts::DynamicsParts()
    : configuration(SmallPools()),
      dispatcher(&configuration),
      broadphase(btVector3(-1, -1, -1) * kWorldRadius, btVector3(1, 1, 1) * kWorldRadius,
                 Dynamics::kCapacity, nullptr, /*disableRaycastAccelerator=*/true) {}

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    setGravity({0, -9.81, 0});
    // Bullet now refreshes the bounds of active objects only, so whoever moves a sleeping or
    // static one must call updateSingleAabb.
    setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = getSolverInfo();
    info.m_numIterations = kSolverIterations;
    info.m_restitutionVelocityThreshold = kLeastBounceSpeed;
    // Overlapping bodies are moved apart, never thrown apart.
    info.m_splitImpulsePenetrationThreshold = 0;
}

bool Dynamics::IsSupported(const Actor& actor) {
    bool supported = false;
    ForEachManifold([&](const btPersistentManifold& manifold, const Actor& a, const Actor& b) {
        if (&a != &actor && &b != &actor) return;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            supported |= manifold.getContactPoint(i).getAppliedImpulse() > 0;
        }
    });
    return supported;
}

bool Dynamics::AreOverlapping(Actor& a, Actor& b) {
    OverlapResult result;
    contactPairTest(&a.Native(), &b.Native(), result);
    return result.overlapping;
}

void Dynamics::solveConstraints(btContactSolverInfo& info) {
    ForEachManifold([](btPersistentManifold& manifold, const Actor& a, const Actor& b) {
        const SurfaceMaterial surface = CombinedSurface(a, b);
        // A continuous body bounces in its sweep, which knows the moment of impact.
        const bool swept = a.IsContinuous() || b.IsContinuous();
        // Runs backwards because removeContactPoint moves the last point into the gap, and that
        // one has already been seen.
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            point.m_combinedFriction = surface.friction;
            point.m_combinedRestitution = surface.restitution;
            if (swept && ClosingSpeed(a, b, point) > kLeastBounceSpeed) {
                manifold.removeContactPoint(i);
            }
        }
    });
    btDiscreteDynamicsWorld::solveConstraints(info);
}

}  // namespace dravelin::physics
