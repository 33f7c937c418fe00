/*
 * Lays children side by side, each as wide as the parent of this rectangle, so the group's own
 * width grows with their number. Since sizes come from the parent, its resizing marks the layout
 * dirty, as does a changed setting.
 */
#include "ui/layout/full_width_layout_group.h"

namespace dravelin {

void GameEngineFullWidthLayoutGroup::OnCreate() {
    LayoutGroup::OnCreate();
    if (UiRect* parent = GetRect().Parent())
        parent->onResized.Subscribe(*this, [this] { MarkDirty(); });
}

void GameEngineFullWidthLayoutGroup::SetSpacing(float spacing) {
    if (Change(spacing_, spacing)) MarkDirty();
}

void GameEngineFullWidthLayoutGroup::SetChildForceExpandWidth(bool expand) {
    if (Change(childForceExpandWidth_, expand)) MarkDirty();
}

void GameEngineFullWidthLayoutGroup::SetChildForceExpandHeight(bool expand) {
    if (Change(childForceExpandHeight_, expand)) MarkDirty();
}

Vec2 GameEngineFullWidthLayoutGroup::ParentSize() const {
    const UiRect* parent = GetRect().Parent();
    return parent ? parent->Size() : Vec2(0);
}

LayoutSize GameEngineFullWidthLayoutGroup::Measure(CanvasAxis axis) {
    const auto count = static_cast<float>(LayoutChildren().size());
    const float padding = Padding().Total(axis);
    // An empty group is just its padding; the sum below would count minus one gap.
    if (count == 0) return {padding, padding, 0};
    if (axis == kVertical) {
        const float height = padding + ParentSize().y;
        return {height, height, childForceExpandHeight_ ? 1.0f : 0.0f};
    }
    // Three children in a parent 400 wide with a spacing of 20 need 3 * 400 + 2 * 20 = 1240, plus
    // padding.
    const float width = padding + count * ParentSize().x + (count - 1) * spacing_;
    return {width, width, childForceExpandWidth_ ? count : 0};
}

void GameEngineFullWidthLayoutGroup::Arrange(CanvasAxis axis) {
    float x = Padding().left;
    for (UiRect* child : LayoutChildren()) {
        if (axis == kHorizontal) {
            PlaceChild(*child, axis, x, ParentSize().x);
            x += ParentSize().x + spacing_;
        } else {
            const LayoutSize wish = MeasureLayout(*child, axis);
            const bool grows = childForceExpandHeight_ || wish.flexible > 0;
            const float most = grows ? GetRect().Height() : wish.preferred;
            // The child's minimum wins over the inner height: with 300 inside, a preferred 120
            // stays 120, a growing child gets 300, and a minimum of 350 sticks out.
            const float height = std::max(wish.min, std::min(InnerLength(axis), most));
            PlaceChild(*child, axis, StartOffset(axis, height), height);
        }
    }
}

}  // namespace dravelin
