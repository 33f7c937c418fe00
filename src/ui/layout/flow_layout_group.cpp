/*
 * Wraps children into rows, which are broken afresh for each vertical measure and each arrange;
 * only the column count is kept in between. The breaks depend on the inner width, so that must be
 * settled before the height is measured. With bottom alignment the rows fill from the last child
 * upwards, which leaves a partly filled row at the top.
 */
#include "ui/layout/flow_layout_group.h"

namespace dravelin {

float GameEngineFlowLayoutGroup::ColumnWidth(float available) const {
    // With 320 available, 4 columns and a spacing of 10, the three gaps leave 290, or 72.5 a
    // column. The floor of 1 avoids a division by zero.
    const auto columns = static_cast<float>(std::max(ChildColumns, 1));
    return (available - SpacingX * (columns - 1)) / columns;
}

auto GameEngineFlowLayoutGroup::BreakIntoRows() -> std::vector<Row> {
    constexpr float kRoundingSlack = 0.5f;
    const float available = InnerLength(kHorizontal);
    std::vector<UiRect*> children = LayoutChildren();
    if (IsFilledFromBelow()) std::ranges::reverse(children);

    std::vector<Row> rows;
    columnCount_ = 0;
    for (UiRect* child : children) {
        Vec2 size{MeasureLayout(*child, kHorizontal).preferred,
                  MeasureLayout(*child, kVertical).preferred};
        if (size.x == 0 && ChildForceWidth) size.x = ColumnWidth(available);
        size.x = std::min(size.x, available);

        // The slack keeps rounding errors from wrapping an item: with 300 available, a row of
        // 300.2 holds and one of 300.6 breaks.
        if (rows.empty() || rows.back().size.x + SpacingX + size.x > available + kRoundingSlack) {
            rows.push_back({.size = size});
        } else {
            Vec2& grown = rows.back().size;
            grown = {grown.x + SpacingX + size.x, std::max(grown.y, size.y)};
        }
        auto& items = rows.back().items;
        // Filling from below takes the children in reverse, so inserting at the front restores
        // their order: A to E at two a row give D E, then B C, then A.
        items.insert(IsFilledFromBelow() ? items.begin() : items.end(), {child, size});
        columnCount_ = std::max(columnCount_, static_cast<int>(items.size()));
    }
    return rows;
}

float GameEngineFlowLayoutGroup::HeightOf(std::span<const Row> rows) const {
    float height = Padding().Total(kVertical);
    for (const Row& row : rows) height += row.size.y + SpacingY;
    return rows.empty() ? height : height - SpacingY;
}

LayoutSize GameEngineFlowLayoutGroup::Measure(CanvasAxis axis) {
    if (axis == kVertical) {
        const float height = HeightOf(BreakIntoRows());
        return {.min = height, .preferred = height};
    }
    float widest = 0;
    for (const UiRect* child : LayoutChildren()) {
        widest = std::max(widest, MeasureLayout(*child, kHorizontal).min);
    }
    return {.min = widest + Padding().Total(kHorizontal)};
}

void GameEngineFlowLayoutGroup::Arrange(CanvasAxis axis) {
    std::vector<Row> rows = BreakIntoRows();
    if (axis == kHorizontal) {
        for (const Row& row : rows) PlaceAcross(row);
        return;
    }
    if (IsFilledFromBelow()) std::ranges::reverse(rows);
    // HeightOf includes the padding, so it comes off again to leave the rows and their gaps.
    float top = StartOffset(kVertical, HeightOf(rows) - Padding().Total(kVertical));
    for (const Row& row : rows) {
        PlaceDown(row, top);
        top += row.size.y + SpacingY;
    }
}

void GameEngineFlowLayoutGroup::PlaceAcross(const Row& row) const {
    const float available = InnerLength(kHorizontal);
    const auto count = static_cast<float>(row.items.size());
    const float free = available - row.size.x;
    float x = Padding().left;
    float extraWidth = 0;
    float gap = SpacingX;
    // Two items of 100 with a gap of 10 leave 90 of 300 free: widening makes each 145, spacing
    // makes the gap 100. A single item has no gap to grow, so it is aligned instead.
    if (ChildForceExpandWidth) {
        extraWidth = free / count;
    } else if (ExpandHorizontalSpacing && count > 1) {
        gap += free / (count - 1);
    } else {
        x += free * AlignmentShare(kHorizontal);
    }
    for (const Item& item : row.items) {
        const float width = std::min(item.preferred.x + extraWidth, available);
        PlaceChild(*item.rect, kHorizontal, x, width);
        x += width + gap;
    }
}

void GameEngineFlowLayoutGroup::PlaceDown(const Row& row, float top) const {
    for (const Item& item : row.items) {
        const float height = ChildForceExpandHeight ? row.size.y : item.preferred.y;
        PlaceChild(*item.rect, kVertical, top + (row.size.y - height) * AlignmentShare(kVertical),
                   height);
    }
}

}  // namespace dravelin
