#pragma once

#include <optional>

#include "platform/physics/bullet/actor.h"
#include "platform/physics/physics_world.h"

namespace dravelin::physics {

struct SweepHit {
    /// The share of the way that was free.
    btScalar fraction = 1;
    btVector3 point;
    /// Points away from what was hit.
    btVector3 normal;
};

/// Where the convex shape of `mover`, going from one point to another without turning, first runs
/// into `obstacle`. Sliding along a surface is no hit.
std::optional<SweepHit> Sweep(const Actor& mover, const btVector3& from, const btVector3& to,
                              Actor& obstacle);

/// The box around that whole way.
Aabb SweptBounds(const Actor& mover, const btVector3& from, const btVector3& to);

std::optional<RayHit> CastRay(const RayQuery& query, const Actors& actors);

}  // namespace dravelin::physics
