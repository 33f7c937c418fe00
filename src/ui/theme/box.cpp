/*
 * Builds the layout containers and backs the calls of `Element` that reach into layout components.
 * Rows, columns and grids start as a stretched stack and then get their layout component, which
 * the padding, alignment and growth helpers look for afterwards.
 */
#include "ui/theme/box.h"

#include "platform/canvas/layout/grid_layout.h"
#include "platform/canvas/layout/line_layout.h"
#include "ui/menu/game_engine_menu.h"

namespace dravelin::theme {

Area Box::Stack() const { return AddRect(node(), "Stack").Stretch(); }

Area Box::Row(float gap) const {
    const Area row = Stack().Named("Row");
    row.node().Add<RowLayout>(gap).SetChildAlignment(Align::Left);
    return row;
}

Area Box::Column(float gap) const {
    const Area column = Stack().Named("Column");
    column.node().Add<ColumnLayout>(gap).SetChildAlignment(Align::Top);
    return column;
}

Area Box::Row(std::string caption) const {
    const Area row = Row(kSmallGap).Padded({kMargin, kSmallGap, kSmallGap, kSmallGap});
    // Leaves exactly a touch-sized control's height between the small gaps above and below.
    row.Height(kTouchSize + 2 * kSmallGap);
    row.node().Add<RoundedBox>(SurfaceStyle(Tone::Panel, kCardRadius)).catchesPointer = false;
    // `Dress` looks for this on a control's direct parent, so controls nested deeper in the row
    // are not tied to its line.
    row.node().Add<FormLine>();
    row.Label(std::move(caption), Type::Heading).Grow();
    return row;
}

Area Box::Grid(int columns, float cellHeight, float gap) const {
    const Area grid = Stack().Named("Grid");
    grid.node().Add<GridLayout>(Vec2(0, cellHeight), Vec2(gap), columns);
    return grid;
}

Area Box::Spacer() const { return Stack().Named("Spacer").Grow(); }

void detail::Grow(Node& node, float weight, float least) {
    auto& wishes = node.GetOrAdd<LayoutElement>();
    // The parent decides the direction, so the node must already have one; without a row layout
    // there, growth is vertical. `GrowFrom(200, 2)` in a row wishes for {200, 200, 2}
    // horizontally.
    if (node.Parent()->Get<RowLayout>()) {
        wishes.SetWish(kHorizontal, {least, least, weight});
    } else {
        wishes.SetWish(kVertical, {least, least, weight});
    }
}

void detail::SetPadding(Node& node, Insets padding) {
    // Without a layout group this does nothing, so the layout has to be added before the padding.
    if (auto* group = node.Get<LayoutGroup>()) group->SetPadding(padding);
}

void detail::SetAlignment(Component& part, Align align) {
    if (auto* text = dynamic_cast<Text*>(&part)) {
        text->SetAlign(align);
    } else if (auto* group = part.GetNode().Get<LayoutGroup>()) {
        group->SetChildAlignment(align);
    }
}

void detail::FocusFirst(Selectable& control) {
    if (auto* menu = control.GetNode().GetInParents<GameEngineMenu>()) {
        menu->AddInitialSelectable(&control);
    }
}

UiRect& detail::Free(Node& node) {
    node.GetOrAdd<LayoutElement>().SetIgnored(true);
    return UiRect::Of(node);
}

}  // namespace dravelin::theme
