/*
 * Answers sweeps and rays by testing single Bullet objects, without a collision world. Sweep takes
 * one convex shape against one obstacle, and SweptBounds gives the box for ruling out obstacles
 * beforehand. CastRay goes through a list of actors and keeps the nearest hit. The boxes and
 * transforms it tests are those the actors hold at the time of the call.
 */
#include "platform/physics/bullet/casts.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/bullet/convert.h"
#include "platform/physics/bullet/layer_filter.h"

namespace dravelin::physics {
namespace {

// A way that leads no deeper than this into a surface runs along it.
constexpr btScalar kGrazingDepth = 0.001;

struct SweepResult : btCollisionWorld::ConvexResultCallback {
    explicit SweepResult(const btVector3& wholeWay) : way(wholeWay) {}

    // Accepts a contact only if the way leads against its normal. Down by 1 onto a floor gives -1
    // and counts; along the floor gives 0 and does not. A refused contact leaves the fraction as
    // it was, so a farther one can still be found.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& found, bool) override {
        // Despite their names, the point and the normal are in world space.
        if (way.dot(found.m_hitNormalLocal) < -kGrazingDepth) {
            m_closestHitFraction = found.m_hitFraction;
            hit = SweepHit{found.m_hitFraction, found.m_hitPointLocal, found.m_hitNormalLocal};
        }
        return m_closestHitFraction;
    }

    btVector3 way;
    std::optional<SweepHit> hit;
};

struct RayResult : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& found, bool inWorld) override {
        // Bullet reports only hits nearer than the last, so the final value belongs to the nearest
        // one. Shapes without triangles give -1.
        triangle = found.m_localShapeInfo ? found.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(found, inWorld);
    }

    int triangle = -1;
};

}  // namespace

std::optional<SweepHit> Sweep(const Actor& mover, const btVector3& from, const btVector3& to,
                              Actor& obstacle) {
    // The same axes at both ends mean that the shape slides without turning.
    const btMatrix3x3& axes = mover.Native().getWorldTransform().getBasis();
    btRigidBody& target = obstacle.Native();
    SweepResult result(to - from);
    btCollisionWorld::objectQuerySingle(
        static_cast<const btConvexShape*>(mover.Native().getCollisionShape()),
        btTransform(axes, from), btTransform(axes, to), &target, target.getCollisionShape(),
        target.getWorldTransform(), result, 0);
    return result.hit;
}

Aabb SweptBounds(const Actor& mover, const btVector3& from, const btVector3& to) {
    const btRigidBody& body = mover.Native();
    Aabb bounds;
    body.getCollisionShape()->getAabb(btTransform(body.getWorldTransform().getBasis(), from),
                                      bounds.min, bounds.max);
    return bounds.Swept(to - from);
}

std::optional<RayHit> CastRay(const RayQuery& query, const Actors& actors) {
    const btVector3 from = ToBullet(query.origin);
    const btVector3 way = ToBullet(NormalizedOrZero(query.direction)) * query.maxDistance;
    // No direction or no distance means no hit.
    if (way.fuzzyZero()) return std::nullopt;

    const Aabb reach = Aabb{from, from}.Swept(way);
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), from + way);
    RayResult result(from, from + way);
    if (!query.hitBackFaces) result.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    for (const auto& actor : actors) {
        // Triggers and bodies without a shape are passed over.
        const bool wanted =
            actor->IsSolid() && (query.layerMask & LayerFilter::Bit(actor->Layer()));
        if (!wanted || !actor->GetBounds().Overlaps(reach)) continue;
        btRigidBody& target = actor->Native();
        // All actors share one result whose closest fraction only shrinks, so their order does not
        // decide which hit wins.
        btCollisionWorld::rayTestSingle(start, end, &target, target.getCollisionShape(),
                                        target.getWorldTransform(), result);
    }
    if (!result.hasHit()) return std::nullopt;
    return RayHit{.collider = Actor::Of(*result.m_collisionObject).GetCollider(),
                  .point = FromBullet(result.m_hitPointWorld),
                  .normal = FromBullet(result.m_hitNormalWorld),
                  .distance = static_cast<float>(result.m_closestHitFraction * query.maxDistance),
                  .triangle = result.triangle};
}

}  // namespace dravelin::physics
