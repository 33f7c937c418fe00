#pragma once

#include <array>

#include "platform/canvas/layout/layout.h"

namespace dravelin {

/// Overrides what the node's other components ask of a layout. Unset values leave theirs.
class LayoutElement : public Widget, public LayoutSource {
public:
    LayoutSize Wish(CanvasAxis axis) const { return wishes_[axis]; }
    LayoutElement& SetWish(CanvasAxis axis, LayoutSize wish);
    LayoutElement& SetMin(CanvasAxis axis, float length);
    LayoutElement& SetPreferred(CanvasAxis axis, float length);
    LayoutElement& SetFlexible(CanvasAxis axis, float weight = 1);
    /// Exactly this long.
    LayoutElement& SetFixed(CanvasAxis axis, float length);
    LayoutElement& SetFixed(Vec2 size);

    bool IsIgnored() const { return ignored_; }
    /// An ignored node keeps its own anchors inside a layout group, as a background or a badge.
    LayoutElement& SetIgnored(bool ignored);

    LayoutSize Measure(CanvasAxis axis) override { return wishes_[axis]; }
    Rank LayoutRank() const override { return Rank::Explicit; }

    void OnEnable() override { MarkLayoutDirty(GetRect()); }
    void OnDisable() override { MarkLayoutDirty(GetRect()); }

private:
    std::array<LayoutSize, 2> wishes_;
    bool ignored_ = false;
};

}  // namespace dravelin
