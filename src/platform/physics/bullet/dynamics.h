#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/actor.h"

namespace dravelin::physics {

/// Surfaces that meet more slowly than this do not bounce, so that things come to rest.
inline constexpr btScalar kLeastBounceSpeed = 1.5;

SurfaceMaterial CombinedSurface(const Actor& a, const Actor& b);

/// What Bullet's world borrows, and so must be made before it.
struct DynamicsParts {
    DynamicsParts();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    // Bullet's usual tree is balanced by the addresses of its nodes, so that no two runs are alike.
    btAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world, with our rules for surfaces. Its objects all belong to actors.
class Dynamics : private DynamicsParts, public btDiscreteDynamicsWorld {
public:
    static constexpr int kCapacity = 8000;

    Dynamics();

    template <class Visit>
    void ForEachManifold(Visit visit) {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            if (manifold.getNumContacts() == 0) continue;
            visit(manifold, Actor::Of(*manifold.getBody0()), Actor::Of(*manifold.getBody1()));
        }
    }

    /// Whether a contact pushed the actor in the last step.
    bool IsSupported(const Actor& actor);
    bool AreOverlapping(Actor& a, Actor& b);

    void solveConstraints(btContactSolverInfo& info) override;
};

}  // namespace dravelin::physics
