/*
 * Sets the shown rows one above another from the bottom of the canvas, lifting each one over the
 * controls it would cross. Every pass starts again from `kBottom` and hands the top of each row,
 * plus the gap, to the next as its lowest allowed place.
 */
#include "match/hud/hud_stack.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/ui_rect.h"
#include "platform/scene/node.h"

namespace dravelin {

void HudStack::Add(UiRect& item, float below) { rows_.push_back({&item, below}); }

void HudStack::KeepClearOf(Node& control) { controls_.push_back(&control); }

void HudStack::Arrange() {
    float bottom = kBottom;
    for (const Row& row : rows_) {
        if (!row.item->GetNode().IsActiveSelf()) continue;
        bottom += RiseToClear(row, bottom);
        // With `below` at 37, the rectangle stands 37 above `bottom`, so that what hangs under it
        // ends at `bottom`.
        const Vec2 place(row.item->AnchoredPosition().x, bottom + row.below);
        if (row.item->AnchoredPosition() != place) row.item->SetAnchoredPosition(place);
        bottom = place.y + row.item->Height() + kGap;
    }
}

float HudStack::RiseToClear(const Row& row, float bottom) const {
    const float pixels = Canvas::PixelsPerUnit();
    if (controls_.empty() || pixels <= 0) return 0;
    // Where the row stands now, moved to `bottom`: only its height changes here.
    Rect drawn = DrawnScreenRect(row.item->GetNode());
    // The row's position is in canvas units and the drawn rectangle in screen pixels, hence the
    // factor.
    const float lift = (bottom + row.below - row.item->AnchoredPosition().y) * pixels;
    drawn.min.y += lift;
    drawn.max.y += lift;
    float rise = 0;
    // A control that the row clears by rising may put it beside a higher one, so look again.
    for (bool moved = true; moved;) {
        // This ends, since the row only goes up and no control it has cleared can cross it again.
        moved = false;
        for (Node* control : controls_) {
            if (!control->IsActive()) continue;
            const Rect area = DrawnScreenRect(*control);
            const bool crosses = drawn.min.x < area.max.x && area.min.x < drawn.max.x &&
                                 drawn.min.y < area.max.y && area.min.y < drawn.max.y;
            if (!crosses) continue;
            // At 2 pixels a unit, a control's top at 300 and the row's foot at 250 give 50 + 16 =
            // 66 pixels, a rise of 33 units.
            const float up = area.max.y - drawn.min.y + kGap * pixels;
            drawn.min.y += up;
            drawn.max.y += up;
            rise += up / pixels;
            moved = true;
        }
    }
    return rise;
}

}  // namespace dravelin
