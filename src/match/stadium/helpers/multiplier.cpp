/*
 * Keeps a collectable's visibility and touchability in step with one flag for each side.
 * SetShowSelf and Collected both finish in Refresh.
 */
#include "match/stadium/helpers/multiplier.h"

#include <tuple>

#include "platform/physics/collider.h"

namespace dravelin {

void Multiplier::OnFirstFrame() {
    collectedSelf = collectedOpponent = false;
    SetShowSelf(true);
}

void Multiplier::SetShowSelf(bool self) {
    showSelf_ = self;
    Refresh();
}

int Multiplier::Collected(bool self) {
    (self ? collectedSelf : collectedOpponent) = true;
    Refresh();
    return multiplier;
}

void Multiplier::Refresh() {
    GetNode().SetActive(!(showSelf_ ? collectedSelf : collectedOpponent));
    // Depends on the player's flag alone, so a collectable shown for the opponent's side can be
    // seen but not touched.
    if (auto* sphere = GetNode().Get<SphereCollider>())
        sphere->SetEnabled(showSelf_ && !collectedSelf);
}

bool MultiplierSorter::operator()(const Multiplier* a, const Multiplier* b) const {
    const Vec3 p = a->GetNode().Position(), q = b->GetNode().Position();
    return std::tie(p.x, p.y, p.z) > std::tie(q.x, q.y, q.z);
}

}  // namespace dravelin
