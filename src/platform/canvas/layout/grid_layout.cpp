/*
 * Places children in equal cells and reports the length those cells need. Measuring and arranging
 * share the same cell counts and lengths. The row count follows from the column count, which may
 * depend on the width, so the horizontal pass has to come first.
 */
#include "platform/canvas/layout/grid_layout.h"

namespace dravelin {

int GridLayout::ColumnCount() const {
    if (columns_ > 0) return columns_;
    constexpr float kSlack = 0.01f;
    const float pitch = std::max(cellSize_.x + spacing_.x, 1.0f);
    // The last column has no gap after it, so one spacing is added before dividing: width 320,
    // cells 100 and spacing 10 give 330.01 / 110, so 3 columns. The slack keeps rounding from
    // losing a column that fits exactly.
    return std::max(static_cast<int>((InnerLength(kHorizontal) + spacing_.x + kSlack) / pitch), 1);
}

LayoutSize GridLayout::Measure(CanvasAxis axis) {
    // As many columns as fit may be a single one.
    const int cells = axis == kHorizontal
                          ? std::max(columns_, 1)
                          : CellsAlong(axis, static_cast<int>(LayoutChildren().size()));
    const float length = LengthOf(cells, cellSize_[axis], axis) + Padding().Total(axis);
    const bool usesRoom = cellSize_[axis] <= 0 || (axis == kHorizontal && columns_ <= 0);
    return {length, length, usesRoom ? 1.0f : 0.0f};
}

void GridLayout::Arrange(CanvasAxis axis) {
    const std::vector<UiRect*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int cells = CellsAlong(axis, count);
    const float cell = cellSize_[axis] > 0 ? cellSize_[axis]
                                           : (InnerLength(axis) - LengthOf(cells, 0, axis)) / cells;
    const float start = StartOffset(axis, LengthOf(cells, cell, axis));
    const int columns = ColumnCount();
    for (int i = 0; i < count; ++i) {
        const int place = axis == kHorizontal ? i % columns : i / columns;
        PlaceChild(*children[i], axis, start + place * (cell + spacing_[axis]), cell);
    }
}

int GridLayout::CellsAlong(CanvasAxis axis, int childCount) const {
    const int columns = ColumnCount();
    // Rounds up, so a partly filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    if (axis == kVertical) return (childCount + columns - 1) / columns;
    return cellSize_.x > 0 ? std::min(columns, childCount) : columns;
}

float GridLayout::LengthOf(int cells, float cellLength, CanvasAxis axis) const {
    return cells * cellLength + std::max(cells - 1, 0) * spacing_[axis];
}

}  // namespace dravelin
