/*
 * Replays a continuous body's step as a chain of sweeps. Fly first rewinds the move that Bullet
 * made, then lets FirstImpact find the nearest obstacle on the way, moves the body there, and has
 * Bounce change the velocities of both bodies before the remaining time is flown. Each stop is
 * added to the flier's path, and each impact is reported to the touches.
 */
#include "platform/physics/bullet/flight.h"

#include "platform/physics/bullet/casts.h"
#include "platform/physics/bullet/dynamics.h"

namespace dravelin::physics {
namespace {

// A body that is wedged in waits out the rest of the step.
constexpr int kMostImpacts = 4;

struct Impact {
    Actor* obstacle = nullptr;
    SweepHit hit;
};

Impact FirstImpact(const Actor& flier, const btVector3& from, const btVector3& to,
                   const Actors& obstacles, const LayerFilter& filter) {
    const Aabb reach = SweptBounds(flier, from, to);
    Impact first;
    for (const auto& obstacle : obstacles) {
        if (!obstacle->GetBounds().Overlaps(reach) || !filter.CanCollide(flier, *obstacle))
            continue;
        const auto hit = Sweep(flier, from, to, *obstacle);
        // Only a strictly earlier hit replaces the one held, so of two equal hits the first in the
        // list wins.
        if (hit && hit->fraction < first.hit.fraction) first = {obstacle.get(), *hit};
    }
    return first;
}

/// Exchanges the impulses of an impact, and returns the speed at which the two then part.
btScalar Bounce(Actor& flier, const Impact& impact) {
    btRigidBody& a = flier.Native();
    btRigidBody& b = impact.obstacle->Native();
    const btVector3& point = impact.hit.point;
    const btVector3& normal = impact.hit.normal;
    const btVector3 armA = point - a.getCenterOfMassPosition();
    const btVector3 armB = point - b.getCenterOfMassPosition();
    // The mass that an impulse at the point has to move, turning included. Two free bodies of 2 kg
    // that meet head-on through their centres give 1 / (0.5 + 0.5) = 1.
    const auto massAlong = [&](const btVector3& direction) {
        return 1 / (a.computeImpulseDenominator(point, direction) +
                    b.computeImpulseDenominator(point, direction));
    };

    const btVector3 velocity = a.getVelocityInLocalPoint(armA) - b.getVelocityInLocalPoint(armB);
    const btScalar closing = -velocity.dot(normal);
    if (closing <= 0) return 0;

    const SurfaceMaterial surface = CombinedSurface(flier, *impact.obstacle);
    // Closing at 4 with a restitution of 0.5 parts at 2, so the push must change the speed by 6.
    // Closing at 1 is merely stopped.
    const btScalar parting = closing > kLeastBounceSpeed ? closing * surface.restitution : 0;
    const btScalar push = (closing + parting) * massAlong(normal);
    btVector3 impulse = normal * push;

    const btVector3 slip = velocity + normal * closing;
    if (!slip.fuzzyZero()) {
        const btVector3 along = slip.normalized();
        // Friction takes away the whole slip if it can, but no more than the push times the
        // friction.
        impulse -= along * std::min(slip.length() * massAlong(along), push * surface.friction);
    }
    a.applyImpulse(impulse, armA);
    b.applyImpulse(-impulse, armB);
    b.activate();
    return parting;
}

}  // namespace

void Fly(Actor& flier, btVector3 acceleration, btScalar seconds, const Actors& obstacles,
         const LayerFilter& filter, Touches& touches) {
    btRigidBody& body = flier.Native();
    btVector3& position = body.getWorldTransform().getOrigin();
    // Bullet moves a body with the velocity it has at the end of the step, so the position is
    // rewound before the velocity. It is a reference into the body, which lets Bounce measure its
    // arms from the place of impact.
    position -= body.getLinearVelocity() * seconds;
    body.setLinearVelocity(body.getLinearVelocity() - acceleration * seconds);
    if (flier.path.empty()) flier.path.push_back(position);

    for (int i = 0; i < kMostImpacts; ++i) {
        // The velocity halfway through the remaining time gives the exact end of the parabola; the
        // sweep follows the straight line to it.
        const btVector3 way = (body.getLinearVelocity() + acceleration * (seconds / 2)) * seconds;
        const Impact impact = FirstImpact(flier, position, position + way, obstacles, filter);
        const SweepHit& hit = impact.hit;
        position += way * hit.fraction;
        body.setLinearVelocity(body.getLinearVelocity() + acceleration * (seconds * hit.fraction));
        seconds *= 1 - hit.fraction;
        flier.path.push_back(position);
        if (!impact.obstacle) return;

        const btScalar parting = Bounce(flier, impact);
        touches.AddContact(flier, *impact.obstacle, hit.point, hit.normal);

        // Too weak a bounce would land again within this step: the surface carries the body.
        const btScalar pressing = -acceleration.dot(hit.normal);
        // With 0.01 s left on a level floor under 9.81, any parting speed below 0.0981 counts as
        // too weak. The pull into the surface is then cancelled for the rest of this call, and the
        // body slides.
        if (parting < pressing * seconds) acceleration += hit.normal * pressing;
    }
}

}  // namespace dravelin::physics
