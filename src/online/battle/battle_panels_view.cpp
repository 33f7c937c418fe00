/*
 * Builds the two panels: each function makes the frame, adds the component to the frame's node and
 * fills the component's handles with the widgets it creates. Clicks on the step buttons go
 * straight to the PanelBet.
 */
#include "online/battle/battle_panels.h"
#include "platform/canvas/controls/input_field.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

Element<PanelBet> AddPanelBet(Box parent) {
    const auto face = parent.Panel().Named("PanelBet");
    auto& panel = face.node().Add<PanelBet>();
    // The pot that the winner takes, on a stage that grows into the card's spare room.
    const auto stage = face.Shape(SunkenStyle(kCardRadius)).Grow();
    stage.Art(picture::kRays);
    stage.Art(picture::kCoins).Stretch(Insets::All(kGap));
    face.Label("YOUR BET", Type::Heading).Centered().Height(32);
    const Area stake = face.Row(kSmallGap).Height(64);
    // The callbacks hold the panel by reference. That works because the buttons lie below the node
    // that owns the panel; they must not move to a parent that outlives it.
    panel.buttonMinus = stake.IconButton(icon::kMinus, [&panel] { panel.OnButtonMinusClicked(); })
                            .Size(64, 64)
                            .Named("Less");
    // PanelBet::OnCreate subscribes to this field, so the handle has to be set before that runs.
    panel.inputBet = stake.AmountInput("BET", picture::kCoin).Grow().Named("Bet");
    panel.buttonPlus = stake.IconButton(icon::kPlus, [&panel] { panel.OnButtonPlusClicked(); })
                           .Size(64, 64)
                           .Named("More");
    face.Divider();
    const Area win = face.Row(kSmallGap).Height(48).Centered();
    win.Label("WIN", Type::Subheading).Tinted(kQuiet);
    win.Icon(picture::kCoins, 40);
    // The "0" stands only until the first SetBet writes the winnings.
    panel.labelWin = win.Label("0", Type::BigNumber).Tinted(kGold).Named("Win");
    return panel;
}

Element<PanelInfo> AddPanelInfo(Box parent) {
    const auto face = parent.Pill().Named("PanelInfo");
    auto& panel = face.node().Add<PanelInfo>();
    // OnFrame turns this picture's node without a check, so the handle must be set before the
    // first frame.
    panel.image = face.Icon(picture::kBusy, 32);
    panel.labelText = face.Label({}, Type::Strong);
    return panel;
}

}  // namespace dravelin
