/*
 * Gives layout groups their shared arithmetic: which children take part, how much room is inside
 * the padding, and where content starts. A subclass picks the lengths and hands each child to
 * `PlaceChild`, which lets a self-sizing child keep its own.
 */
#include "platform/canvas/layout/layout_group.h"

#include "platform/canvas/layout/layout_element.h"

namespace dravelin {

void LayoutGroup::SetPadding(Insets padding) {
    if (Change(padding_, padding)) MarkDirty();
}

void LayoutGroup::SetChildAlignment(Align alignment) {
    if (Change(alignment_, alignment)) MarkDirty();
}

std::vector<UiRect*> LayoutGroup::LayoutChildren() const {
    std::vector<UiRect*> children;
    for (const Node* child : GetNode().Children()) {
        UiRect* rect = child->IsActiveSelf() ? child->Get<UiRect>() : nullptr;
        if (!rect) continue;
        const auto* element = child->Get<LayoutElement>();
        if (!element || !element->IsEnabled() || !element->IsIgnored()) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::InnerLength(CanvasAxis axis) const {
    return GetRect().Size()[axis] - padding_.Total(axis);
}

float LayoutGroup::AlignmentShare(CanvasAxis axis) const {
    const Vec2 point = AlignmentPoint(alignment_);
    // The point's y counts from the bottom, while layout counts from the top.
    return axis == kHorizontal ? point.x : 1 - point.y;
}

float LayoutGroup::StartOffset(CanvasAxis axis, float length) const {
    const float padding = axis == kHorizontal ? padding_.left : padding_.top;
    // With a left padding of 10, an inner length of 200 and centred content of 120, this gives 10
    // + 80 * 0.5 = 50. Content longer than the room makes the difference negative, so centred
    // content sticks out equally at both ends.
    return padding + (InnerLength(axis) - length) * AlignmentShare(axis);
}

void LayoutGroup::PlaceChild(UiRect& child, CanvasAxis axis, float start, float length) {
    child.PlaceFromStart(axis, start, SizesItself(child, axis) ? child.Size()[axis] : length);
}

bool LayoutGroup::SizesItself(const UiRect& child, CanvasAxis axis) {
    const auto* sizer = child.GetNode().Get<SelfSizer>();
    return sizer && sizer->IsEnabled() && sizer->SizesAlong(axis);
}

}  // namespace dravelin
