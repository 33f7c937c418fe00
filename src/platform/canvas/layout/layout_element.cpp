/*
 * Stores a node's explicit wishes per axis and queues a layout when one changes. The narrower
 * setters fill in the other values from the stored wish and pass through `SetWish`, which decides
 * about marking.
 */
#include "platform/canvas/layout/layout_element.h"

namespace dravelin {

LayoutElement& LayoutElement::SetWish(CanvasAxis axis, LayoutSize wish) {
    if (Change(wishes_[axis], wish)) MarkLayoutDirty(GetRect());
    return *this;
}

LayoutElement& LayoutElement::SetMin(CanvasAxis axis, float length) {
    return SetWish(axis, {length, wishes_[axis].preferred, wishes_[axis].flexible});
}

LayoutElement& LayoutElement::SetPreferred(CanvasAxis axis, float length) {
    return SetWish(axis, {wishes_[axis].min, length, wishes_[axis].flexible});
}

LayoutElement& LayoutElement::SetFlexible(CanvasAxis axis, float weight) {
    return SetWish(axis, {wishes_[axis].min, wishes_[axis].preferred, weight});
}

LayoutElement& LayoutElement::SetFixed(CanvasAxis axis, float length) {
    // The weight is 0 and not unset, so no lower source supplies one and a line layout does not
    // stretch the child across.
    return SetWish(axis, {length, length, 0});
}

LayoutElement& LayoutElement::SetFixed(Vec2 size) {
    return SetFixed(kHorizontal, size.x).SetFixed(kVertical, size.y);
}

LayoutElement& LayoutElement::SetIgnored(bool ignored) {
    if (Change(ignored_, ignored)) MarkLayoutDirty(GetRect());
    return *this;
}

}  // namespace dravelin
