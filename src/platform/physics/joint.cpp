/*
 * Keeps the joint registered with the physics world while it is enabled.
 */
#include "platform/physics/joint.h"

#include "platform/physics/physics_world.h"

namespace dravelin {

void Joint::OnCreate() {
    if (!parent_) return;
    // With the parent at 30 degrees and this node at 50 about one axis, this is 20.
    restRotation_ = glm::conjugate(parent_->GetNode().Rotation()) * GetNode().Rotation();
}

void Joint::OnEnable() { Engine::Get<PhysicsWorld>().AddJoint(*this); }

void Joint::OnDisable() { Engine::Get<PhysicsWorld>().RemoveJoint(*this); }

}  // namespace dravelin
