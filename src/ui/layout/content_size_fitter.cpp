/*
 * Sizes a rectangle to its measured content, and asks for a new layout when a fit or the parent's
 * size changes.
 */
#include "ui/layout/content_size_fitter.h"

namespace dravelin {

void GameEngineContentSizeFitter::OnCreate() {
    SelfSizer::OnCreate();
    if (UiRect* parent = GetRect().Parent()) {
        parent->onResized.Subscribe(*this, [this] { MarkLayoutDirty(GetRect()); });
    }
}

void GameEngineContentSizeFitter::SetFit(CanvasAxis axis, FitMode fit) {
    if (Change(fits_[axis], fit)) MarkLayoutDirty(GetRect());
}

void GameEngineContentSizeFitter::ApplySize(CanvasAxis axis) {
    const LayoutSize wish = MeasureLayout(GetRect(), axis);
    float length = fits_[axis] == FitMode::MinSize ? wish.min : wish.preferred;
    const UiRect* parent = GetRect().Parent();
    // The parent's length is a floor, not a target: in a parent of 120, content of 80 gets 120 and
    // content of 150 keeps 150.
    if (parent && (axis == kHorizontal ? useParentMinWidth : useParentMinHeight)) {
        length = std::max(length, parent->Size()[axis]);
    }
    GetRect().SetSize(axis, length);
}

}  // namespace dravelin
