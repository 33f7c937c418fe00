#pragma once

#include "platform/canvas/layout/layout_group.h"

namespace dravelin {

/// Cells of one size, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    /// With 0 columns there are as many as fit. With a given number, a cell width of 0 shares the
    /// group's width out. A cell height of 0 shares its height out.
    explicit GridLayout(Vec2 cellSize, Vec2 spacing = {}, int columns = 0)
        : cellSize_(cellSize), spacing_(spacing), columns_(columns) {}

    /// At the present width; at least 1.
    int ColumnCount() const;

    LayoutSize Measure(CanvasAxis axis) override;
    void Arrange(CanvasAxis axis) override;

private:
    int CellsAlong(CanvasAxis axis, int childCount) const;
    float LengthOf(int cells, float cellLength, CanvasAxis axis) const;

    Vec2 cellSize_;
    Vec2 spacing_;
    int columns_;
};

}  // namespace dravelin
