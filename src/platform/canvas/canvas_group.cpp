/*
 * Combines nested groups: up the tree to decide on interaction, down it for fading and pointer
 * hits.
 */
#include "platform/canvas/canvas_group.h"

namespace dravelin {

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        // A disabled group does not count, but the search goes on above it.
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void CanvasGroup::PassDown(Inherited& inherited) const {
    // Two nested groups at 0.5 leave 0.25.
    inherited.alpha *= Clamp01(alpha);
    inherited.blocksPointer &= blocksPointer;
}

}  // namespace dravelin
