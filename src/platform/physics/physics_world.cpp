/*
 * Passes calls on to the Simulation, converting vectors to and from Bullet's types, and runs its
 * step in Phase::Physics.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/bullet/casts.h"
#include "platform/physics/bullet/convert.h"
#include "platform/physics/bullet/simulation.h"

namespace dravelin {

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<physics::Simulation>()) {
    Engine::On(Phase::Physics).Subscribe(*this, [this] {
        simulation_->Step();
        // Listeners such as Cloth run after the whole step, so they see nodes in their final
        // places.
        stepped.Raise();
    });
}

// Needs the complete Simulation, which the header only declares.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::Gravity() const { return physics::FromBullet(simulation_->Gravity()); }

void PhysicsWorld::SetGravity(Vec3 gravity) { simulation_->SetGravity(physics::ToBullet(gravity)); }

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    simulation_->SetLayersCollide(layerA, layerB, collide);
}

std::optional<RayHit> PhysicsWorld::Raycast(const RayQuery& query) {
    // Without this the ray would miss node changes made since the last sync.
    SyncTransforms();
    return physics::CastRay(query, simulation_->GetActors());
}

void PhysicsWorld::SyncTransforms() { simulation_->Sync(); }

void PhysicsWorld::Rebuild(Node& node) { simulation_->Rebuild(node); }

void PhysicsWorld::AddJoint(const Joint& joint) { simulation_->AddJoint(joint); }

void PhysicsWorld::RemoveJoint(const Joint& joint) { simulation_->RemoveJoint(joint); }

}  // namespace dravelin
