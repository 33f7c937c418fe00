#pragma once

#include <vector>

#include "platform/canvas/layout/layout.h"

namespace dravelin {

/// The base of whatever places a node's children. A subclass answers `Measure`, padding included,
/// and places the children in `Arrange`. Widths are final before anything vertical is asked.
class LayoutGroup : public Widget, public LayoutSource {
public:
    Insets Padding() const { return padding_; }
    void SetPadding(Insets padding);
    Align ChildAlignment() const { return alignment_; }
    void SetChildAlignment(Align alignment);

    virtual void Arrange(CanvasAxis axis) = 0;
    Rank LayoutRank() const override { return Rank::Group; }

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }

protected:
    void MarkDirty() { MarkLayoutDirty(GetRect()); }
    /// The children that are active themselves and not ignored, in order.
    std::vector<UiRect*> LayoutChildren() const;
    /// The own length without the padding.
    float InnerLength(CanvasAxis axis) const;
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentShare(CanvasAxis axis) const;
    /// Where content of that length begins, from the left or top edge, by padding and alignment.
    float StartOffset(CanvasAxis axis, float length) const;
    /// `start` counts from the left or top edge. A child that sizes itself keeps its length.
    static void PlaceChild(UiRect& child, CanvasAxis axis, float start, float length);
    static bool SizesItself(const UiRect& child, CanvasAxis axis);

private:
    Insets padding_;
    Align alignment_ = Align::TopLeft;
};

}  // namespace dravelin
