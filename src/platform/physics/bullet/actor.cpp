/*
 * Ties a Bullet rigid body to a collider, a body or both, and carries state between node and
 * simulation. ReadBody hands over settings, velocities and forces before a step, and WriteBody
 * brings the result back. The node's pose is remembered after each exchange, which is how a later
 * move by other code is told from the actor's own writes.
 */
#include "platform/physics/bullet/actor.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/bullet/convert.h"
#include "platform/physics/joint.h"

namespace dravelin::physics {
namespace {

constexpr btScalar kRestingSpeed = 0.15;
constexpr btScalar kRestingSpin = 0.5;

// A thin limb has next to no inertia about its own axis, which makes a chain of them shiver.
constexpr btScalar kLimbInertiaFactor = 2;

// Mass 0 makes the object immovable in Bullet. A jointed body gets twice its largest inertia on
// every axis: (1, 0.1, 0.5) becomes (2, 2, 2). The pose is not set here but by Teleport.
btRigidBody::btRigidBodyConstructionInfo Describe(const Node& node, btCollisionShape& shape,
                                                  btScalar mass) {
    btVector3 inertia(mass, mass, mass);
    if (mass > 0 && shape.isConvex()) shape.calculateLocalInertia(mass, inertia);
    if (node.Get<Joint>()) {
        inertia = btVector3(1, 1, 1) * inertia[inertia.maxAxis()] * kLimbInertiaFactor;
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingSpin;
    return info;
}

// Climbs through running joints to the topmost body. Actors that arrive at the same node count as
// one.
const Node& ChainTop(const Node& node) {
    const Joint* joint = node.Get<Joint>();
    const RigidBody* parent = joint && joint->IsRunning() ? joint->Parent() : nullptr;
    return parent ? ChainTop(parent->GetNode()) : node;
}

/// Bullet's damping is the share of the speed that is lost in a second.
btScalar DampingFor(float drag) { return 1 - std::exp(-static_cast<btScalar>(drag)); }

}  // namespace

bool Aabb::Overlaps(const Aabb& other) const {
    return TestAabbAgainstAabb2(min, max, other.min, other.max);
}

// A box from 0 to 1 on each axis, shifted by (2, -1, 0), reaches from (0, -1, 0) to (3, 1, 1).
Aabb Aabb::Swept(const btVector3& shift) const {
    Aabb swept = *this;
    swept.min.setMin(min + shift);
    swept.max.setMax(max + shift);
    return swept;
}

Actors Actor::AllOf(Node& node, int& lastColliderId) {
    RigidBody* body = node.Get<RigidBody>();
    if (body && !body->IsRunning()) body = nullptr;

    Actors actors;
    for (const auto& component : node.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || !collider->IsRunning()) continue;
        PlacedShape shape = collider->MakeShape();
        if (!shape.shape) continue;
        // An id is given once and kept when the actor is made anew.
        if (collider->id_ == 0) collider->id_ = ++lastColliderId;
        // The first solid convex collider takes the body, and the exchange leaves null for those
        // after it.
        const bool canShapeBody = !collider->IsTrigger() && shape.shape->isConvex();
        actors.push_back(
            std::make_unique<Actor>(node, collider, std::move(shape),
                                    canShapeBody ? std::exchange(body, nullptr) : nullptr));
    }
    // No collider could take the body, so it gets an empty shape and can still move.
    if (body) {
        actors.push_back(std::make_unique<Actor>(
            node, nullptr, PlacedShape{std::make_unique<btEmptyShape>()}, body));
    }
    return actors;
}

Actor::Actor(Node& node, Collider* collider, PlacedShape shape, RigidBody* body)
    : node_(node),
      chainTop_(&ChainTop(node)),
      collider_(collider),
      body_(body),
      shape_(std::move(shape)),
      dynamic_(body && !body->IsKinematic()),
      trigger_(collider && collider->IsTrigger()),
      layer_(node.layer),
      scale_(node.Scale()),
      native_(Describe(node, *shape_.shape, dynamic_ ? body->Mass() : 0)) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) ++depth_;
    native_.setUserPointer(this);
    Teleport();
}

btTransform Actor::PoseOfNode() const {
    return btTransform(ToBullet(node_.Rotation()), ToBullet(node_.Position())) * shape_.offset;
}

// Reports a move once: the version is noted even when true is returned, so the caller has to act
// on it. A new version with an equal pose is no move.
bool Actor::WasNodeMoved() {
    if (node_.PoseVersion() == poseVersion_) return false;
    poseVersion_ = node_.PoseVersion();
    return node_.Position() != nodePosition_ || node_.Rotation() != nodeRotation_;
}

// Ask this before WasNodeMoved, which takes over the version and would thereby hide a change of
// scale.
bool Actor::IsOutdated() const {
    return node_.layer != layer_ ||
           (node_.PoseVersion() != poseVersion_ && node_.Scale() != scale_);
}

void Actor::Teleport() {
    native_.setCenterOfMassTransform(PoseOfNode());
    native_.activate();
    RememberNodePose();
    UpdateBounds();
}

void Actor::ReadBody() {
    const Vec3 force = std::exchange(body_->force_, Vec3(0));
    const bool pushed = force != Vec3(0);
    // WriteBody zeroes the velocities of a sleeping body, so any other value was set since and has
    // to wake it.
    const bool moving = body_->velocity_ != Vec3(0) || body_->angularVelocity_ != Vec3(0);
    if (pushed || (moving && !IsAwake())) native_.activate();

    native_.setDamping(DampingFor(body_->drag), DampingFor(body_->angularDrag));
    native_.setLinearVelocity(ToBullet(body_->velocity_));
    native_.setAngularVelocity(ToBullet(body_->angularVelocity_));
    // A force acts for one step and is then used up; multiplied by the step time it becomes an
    // impulse.
    native_.applyCentralImpulse(ToBullet(force * kPhysicsStepSeconds));
    CapSpin();
    path.clear();
}

void Actor::CapSpin() {
    const btScalar spin = native_.getAngularVelocity().length();
    if (spin <= body_->maxAngularSpeed) return;
    // Scales the vector and so keeps its axis: a spin of 20 with a limit of 10 is halved.
    native_.setAngularVelocity(native_.getAngularVelocity() * (body_->maxAngularSpeed / spin));
}

void Actor::UpdateBounds() { native_.getAabb(bounds_.min, bounds_.max); }

void Actor::WriteBody() {
    const bool wasSleeping = std::exchange(body_->sleeping_, !IsAwake());
    body_->velocity_ = IsAwake() ? FromBullet(native_.getLinearVelocity()) : Vec3(0);
    body_->angularVelocity_ = IsAwake() ? FromBullet(native_.getAngularVelocity()) : Vec3(0);

    // Writing a parent can move this node too. The simulated pose is then written even for a
    // sleeper, while an undisturbed one is skipped and its node's version stays as it is.
    const bool carriedAlong = node_.PoseVersion() != poseVersion_;
    if (wasSleeping && !IsAwake() && !carriedAlong) return;
    const btTransform pose = native_.getWorldTransform() * shape_.offset.inverse();
    if (!jointed) node_.SetPosition(FromBullet(pose.getOrigin()));
    node_.SetRotation(FromBullet(pose.getRotation()));
    RememberNodePose();
}

void Actor::RememberNodePose() {
    poseVersion_ = node_.PoseVersion();
    nodePosition_ = node_.Position();
    nodeRotation_ = node_.Rotation();
}

}  // namespace dravelin::physics
