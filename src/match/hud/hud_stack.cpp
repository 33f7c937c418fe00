#include "match/hud/hud_stack.h"

#include "platform/canvas/ui_rect.h"
#include "platform/scene/node.h"

namespace dravelin {

void HudStack::Add(UiRect& item, float below) { rows_.push_back({&item, below}); }

void HudStack::Arrange() {
    float bottom = kBottom;
    for (const Row& row : rows_) {
        if (!row.item->GetNode().IsActiveSelf()) continue;
        const Vec2 place(row.item->AnchoredPosition().x, bottom + row.below);
        if (row.item->AnchoredPosition() != place) row.item->SetAnchoredPosition(place);
        bottom = place.y + row.item->Height() + kGap;
    }
}

}  // namespace dravelin
