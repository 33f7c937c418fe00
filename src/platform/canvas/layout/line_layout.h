#pragma once

#include <span>

#include "platform/canvas/layout/layout_group.h"

namespace dravelin {

/// Children one after the other. Along the line each gets its minimum, then as much of its
/// preferred size as there is room for, then its flexible share of the rest. Across it every
/// child is flexible unless its `LayoutElement` forbids it.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);

    LayoutSize Measure(CanvasAxis axis) override;
    void Arrange(CanvasAxis axis) override;

protected:
    LineLayout(CanvasAxis direction, float spacing);

private:
    std::vector<LayoutSize> MeasureChildren(std::span<UiRect* const> children,
                                            CanvasAxis axis) const;
    LayoutSize Combine(std::span<const LayoutSize> sizes, CanvasAxis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(CanvasAxis axis);

    CanvasAxis direction_;
    float spacing_;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    explicit RowLayout(float spacing = 0) : LineLayout(kHorizontal, spacing) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    explicit ColumnLayout(float spacing = 0) : LineLayout(kVertical, spacing) {}
};

}  // namespace dravelin
