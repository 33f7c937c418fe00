/*
 * Has the physics world rebuild the node when a collider starts, stops or changes shape.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace dravelin {

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) Reshape();
}

void Collider::OnEnable() { Reshape(); }

// Skips the IsRunning check of Reshape, so the world hears of a collider that is stopping.
void Collider::OnDisable() { Engine::Get<PhysicsWorld>().Rebuild(GetNode()); }

void Collider::Reshape() {
    if (IsRunning()) Engine::Get<PhysicsWorld>().Rebuild(GetNode());
}

void MeshCollider::SetMesh(MeshRef mesh) {
    mesh_ = std::move(mesh);
    Reshape();
}

void MeshCollider::SetConvex(bool convex) {
    if (std::exchange(convex_, convex) != convex) Reshape();
}

}  // namespace dravelin
