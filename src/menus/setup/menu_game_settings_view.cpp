/*
 * Builds the widgets of the settings screen and stores their handles in the menu, which fills them
 * later. Two team columns stand on either side of the options, and the footer holds prize, XP and
 * the buttons. The button callbacks keep a reference to the menu, so it has to outlive the page.
 */
#include "menus/pickers/team_card.h"
#include "menus/setup/menu_game_settings.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

/// The team's name on its colour over the kit picker, with the crest beside the name.
MenuGameSettings::Side AddSide(Box row, std::string caption, Tone tone) {
    MenuGameSettings::Side side;
    // The caption is copied for the node's name here, as the tag below moves it away.
    const auto column = row.Panel().Named("Team " + caption).Grow();
    // The edge colour is a placeholder until ShowTeam sets the team's own.
    const auto face = column.Shape(TeamStyle(kEdge)).Height(64);
    side.face = face;
    const Area name = face.Row(kSmallGap).Padded({kSmallGap, 4, kGap, 4});
    side.imageTeamLogo = AddTeamLogo(name).Size(56, 56);
    const Area words = name.Column(0).Grow();
    words.Tag(std::move(caption), tone);
    side.labelTeamName = words.Label({}, Type::Heading).Verbatim().Grow();
    side.changeDress = AddChangeDress(column).Grow();
    return side;
}

}  // namespace

void BuildMenuGameSettings(MenuGameSettings& menu) {
    const Page page(menu, "GAME SETTINGS");
    page.Back([&menu] { menu.OnBackClicked(); });
    page.Home([&menu] { menu.OnHomeClicked(); });
    menu.labelSmallHeader = page.Label({}, Type::Caption).Centered().Tinted(kQuiet).Height(20);

    const Area row = page.Row(kSmallGap).Grow();
    menu.left = AddSide(row, "HOME", Tone::Lime);
    const auto options = row.Panel().Width(400);
    // Equal spacers above and below keep the options in the middle of the panel.
    options.Spacer();
    menu.panelOptions = AddPanelOptions(options);
    options.Spacer();
    menu.right = AddSide(row, "AWAY", Tone::Coral);

    const Area footer = page.Footer();
    menu.panelPriceInfo = AddPanelPriceInfo(footer, "PRIZE");
    // Hidden at first; UpdateOptions decides which of the two price panels is seen.
    menu.panelFeePrizeInfo = AddPanelFeePrizeInfo(footer).Hidden();
    const auto xp = footer.Pill().Named("XP");
    menu.panelXP = xp.node();
    xp.Icon(picture::kStar, 28);
    menu.labelXP = xp.Label({}, Type::Number).Tinted(kGold);
    footer.Spacer();
    menu.buttonEdit = footer.Secondary(
        "EDIT TEAM", [&menu] { menu.OnEditClicked(); }, icon::kEdit);
    footer
        .Primary(
            "PLAY", [&menu] { menu.OnNextClicked(); }, icon::kPlay)
        .Width(200)
        .FocusFirst();
}

}  // namespace dravelin
