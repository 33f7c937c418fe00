/*
 * Moves a cloth sheet after each physics step while the component is enabled. Step first hands the
 * sheet its spheres in the node's space, then lets it advance and write the mesh.
 */
#include "platform/physics/cloth.h"

#include "platform/physics/bullet/cloth_sheet.h"
#include "platform/physics/physics_world.h"

namespace dravelin {
namespace {

physics::ClothSheet::Sphere InSpaceOf(const Node& node, const SphereCollider* sphere) {
    const float scale = std::abs(node.Scale().x);
    // A zero scale would be a divisor below.
    if (!sphere || !sphere->IsRunning() || scale == 0) return {};
    // In a node of scale 2, a world radius of 1 becomes 0.5.
    return {node.ToLocal(sphere->WorldCenter()), sphere->WorldRadius() / scale};
}

}  // namespace

Cloth::Cloth(MeshRef mesh, const ClothSetup& setup)
    : mesh_(std::move(mesh)), sheet_(std::make_unique<physics::ClothSheet>(*mesh_, setup)) {}

// Defined here because the header only declares ClothSheet, and unique_ptr needs the whole type to
// delete it.
Cloth::~Cloth() = default;

bool Cloth::IsSleeping() const { return sheet_->IsSleeping(); }

void Cloth::OnEnable() {
    stepping_ = Engine::Get<PhysicsWorld>().stepped.Subscribe(*this, [this] { Step(); });
}

void Cloth::OnDisable() { stepping_.Cancel(); }

void Cloth::Step() {
    // Places beyond the end of a list that has shrunk are cleared.
    for (std::size_t i = 0; i < std::max(spheres.size(), sheet_->SphereCount()); ++i) {
        const SphereCollider* sphere = i < spheres.size() ? spheres[i].Get() : nullptr;
        sheet_->PlaceSphere(i, InSpaceOf(GetNode(), sphere));
    }
    sheet_->Step(*mesh_);
}

}  // namespace dravelin
