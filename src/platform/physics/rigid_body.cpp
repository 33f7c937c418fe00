/*
 * Holds the body's velocities, force and settings for the simulation. Changes of mass, kind or
 * parent go through Rebuild, which wakes the body and renews it in the physics world if it is
 * running.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_world.h"

namespace dravelin {
namespace {

constexpr float kLeastMass = 0.001f;

}  // namespace

void RigidBody::SetMass(float mass) {
    // Bullet takes a mass of 0 to mean an immovable body.
    mass_ = std::max(mass, kLeastMass);
    Rebuild();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (kinematic) velocity_ = angularVelocity_ = force_ = Vec3(0);
    Rebuild();
}

void RigidBody::SetVelocity(Vec3 velocity) { velocity_ = velocity; }

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    const float speed = glm::length(angularVelocity);
    // Scaling keeps the axis: a speed of 100 under a limit of 50 is halved. A speed of 0 is not
    // divided by.
    angularVelocity_ = angularVelocity * (speed > maxAngularSpeed ? maxAngularSpeed / speed : 1);
}

void RigidBody::AddForce(Vec3 force) {
    if (!kinematic_) force_ += force;
}

void RigidBody::AddVelocity(Vec3 change) {
    if (!kinematic_) velocity_ += change;
}

void RigidBody::AddAngularVelocity(Vec3 change) {
    if (!kinematic_) SetAngularVelocity(angularVelocity_ + change);
}

void RigidBody::OnEnable() { Rebuild(); }

void RigidBody::OnDisable() {
    // A force not yet used must not act after the body is enabled again.
    force_ = Vec3(0);
    Engine::Get<PhysicsWorld>().Rebuild(GetNode());
}

void RigidBody::OnParentChanged(Keep) { Rebuild(); }

void RigidBody::Rebuild() {
    sleeping_ = false;
    if (IsRunning()) Engine::Get<PhysicsWorld>().Rebuild(GetNode());
}

}  // namespace dravelin
