/*
 * Disables drawables, strips mesh colliders and picks random targets to keep, each as its node
 * starts up.
 */
#include "match/stadium/helpers/switches.h"

#include "match/stadium/decoration.h"
#include "platform/physics/collider.h"
#include "platform/render/drawables/drawable.h"

namespace dravelin {

void SetMeshDeactiveOnAwake::OnCreate() {
    if (auto* mesh = GetNode().Get<Drawable>()) mesh->SetEnabled(false);
}

void ColliderRemover::OnFirstFrame() {
    while (auto* collider = GetNode().Get<MeshCollider>()) collider->Destroy();
}

void RandomObjectEnabler::OnCreate() {
    for (Node* target : targetObjects) target->SetActive(false);
    std::vector<Node*> left = targetObjects;
    for (int n = DecorRandom().Range(minAmount, maxAmount + 1); n > 0 && !left.empty(); --n) {
        Node* chosen = DecorChoice(left);
        chosen->SetActive(true);
        // Taking the choice out of the list keeps it from being drawn twice, so n counts different
        // nodes; the loop ends early when the list runs out.
        std::erase(left, chosen);
    }
}

}  // namespace dravelin
