#pragma once

#include <span>
#include <vector>

#include "platform/canvas/layout/layout_group.h"

namespace dravelin {

/// Children at their preferred sizes, wrapped into rows. Set its fields before the first layout.
class GameEngineFlowLayoutGroup : public LayoutGroup {
public:
    float SpacingX = 0;
    float SpacingY = 0;
    /// A row's free width goes to its gaps, or to its items.
    bool ExpandHorizontalSpacing = false;
    bool ChildForceExpandWidth = false;
    /// Every item is as high as its row.
    bool ChildForceExpandHeight = false;
    /// An item without a preferred width gets that of one of `ChildColumns` columns.
    bool ChildForceWidth = false;
    int ChildColumns = 4;

    /// The most items in a row, as of the last layout.
    int columnCount() const { return columnCount_; }

    LayoutSize Measure(CanvasAxis axis) override;
    void Arrange(CanvasAxis axis) override;

private:
    struct Item {
        UiRect* rect;
        Vec2 preferred;
    };
    struct Row {
        /// From left to right.
        std::vector<Item> items;
        Vec2 size{0};
    };

    bool IsFilledFromBelow() const { return AlignmentShare(kVertical) == 1; }
    float ColumnWidth(float available) const;
    /// In the order of filling.
    std::vector<Row> BreakIntoRows();
    float HeightOf(std::span<const Row> rows) const;
    void PlaceAcross(const Row& row) const;
    void PlaceDown(const Row& row, float top) const;

    int columnCount_ = 0;
};

}  // namespace dravelin
