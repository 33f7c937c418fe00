/*
 * Builds the pieces of a match menu, each of which goes into the one before: the card is made
 * first, the row is put on the card, and the buttons are put in the row. The menu itself is needed
 * again for each button, to own the click and to learn of a candidate for the focus.
 */
#include "match/menus/menu_parts.h"

#include "match/hud/broadcast_style.h"
#include "platform/canvas/layout/line_layout.h"
#include "ui/focus/focusable.h"
#include "ui/menu/game_engine_menu.h"

namespace dravelin {

using namespace broadcast;

Node& AddMatchCard(GameEngineMenu& menu, Vec2 size) {
    menu.dontShowNewsFeed = true;
    AddWidget<Image>(menu.GetNode(), "Backdrop", kNight.WithAlpha(0.55f));
    Node& card = AddRect(menu.GetNode(), "Panel").Pin(Align::Center, size).GetNode();
    card.Add<RoundedBox>(BoxStyle{
        .fill = kPanel, .fillEnd = kNight, .radius = 20, .borderWidth = 2, .borderColor = kEdge});
    return card;
}

Node& AddButtonRow(Node& card) {
    Node& row = AddRect(card, "Buttons").Dock(Align::Bottom, 56, Insets::All(kMargin)).GetNode();
    row.Add<RowLayout>(12).SetSizing(kHorizontal, LineLayout::Sizing::Fill);
    return row;
}

Button& AddMatchButton(GameEngineMenu& menu, Node& row, std::string caption, bool main,
                       std::function<void()> onClick) {
    auto& box =
        AddWidget<RoundedBox>(row, "Button", BoxStyle{.fill = main ? kLime : kEdge, .radius = 12});
    Node& node = box.GetNode();
    Caption(node, std::move(caption), 24, main ? kNight : kWhite);
    // The focus frame reaches 5 beyond the button on each side, hence its larger radius, 16
    // against 12.
    AddWidget<RoundedBox>(node, "Focus", BoxStyle{.fill = kClear, .radius = 16, .borderWidth = 3})
        .GetRect()
        .Stretch(Insets::All(-5));

    Button& button = node.Add<Button>();
    button.SetTintTarget(&box);
    button.onClick.Subscribe(menu, std::move(onClick));
    auto& focusable = node.Add<GameEngineFocusable>();
    focusable.highlightText = focusable.flashFocusObject = false;
    focusable.activateFocusObject = true;
    // Candidates are registered in the order of the calls, so a menu adds first the button that
    // should get the focus.
    menu.AddInitialSelectable(&button);
    return button;
}

}  // namespace dravelin
