/*
 * Copies a rectangle's width to a layout element and sets sibling places at creation.
 */
#include "ui/layout/layout_helpers.h"

namespace dravelin {

void GameEngineLayoutElementSameSize::OnCreate() {
    GetRect().onResized.Subscribe(*this, [this] { CopyWidth(); });
}

void GameEngineLayoutElementSameSize::CopyWidth() const {
    if (!IsRunning() || !fitHorizontal || !layoutElement) return;
    const float width = GetRect().Width();
    layoutElement->SetMin(kHorizontal, width).SetPreferred(kHorizontal, width);
}

void GameEngineSetSiblingIndex::OnCreate() {
    GetNode().MoveToLast();
    // The node is last now: among 5 children, index 1 from the end gives 4 - 1 = 3.
    GetNode().SetSiblingIndex(fromEnd ? GetNode().SiblingIndex() - index : index);
}

}  // namespace dravelin
