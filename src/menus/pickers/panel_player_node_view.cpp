/*
 * Builds the card for one side of a battle: portrait, name and rank above, team logo, name and
 * ratings below, then the bet. It fills the handles that PanelPlayerNode uses without a null
 * check, and adds the pictures for the search.
 */
#include "menus/pickers/panel_player_node.h"
#include "menus/pickers/team_card.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {

using namespace theme;

Element<PanelPlayerNode> AddPanelPlayerNode(Box parent) {
    const auto card = parent.Panel().Named("PanelPlayerNode");
    auto& node = card.node().Add<PanelPlayerNode>();

    const Area player = card.Row(kSmallGap).Height(72);
    const auto portrait = player.Stack().Size(72, 72);
    node.imagePlayer = portrait.Art(picture::kPlayer);
    // Hidden until SetPlayer finds a flag for the country code.
    node.imageCountry = portrait.Art().Pin(Align::BottomRight, {28, 20}).Hidden();
    const Area who = player.Column(2).Grow();
    // Name 30, gap 2 and rank 40 add up to the row's height of 72.
    node.labelPlayerName = who.Label({}, Type::Heading).Verbatim().Height(30);
    node.rankStatus = BuildRankStatus(who.Stack().Size(40, 40).node());

    const Area team = card.Row(kSmallGap).Height(56);
    node.imageTeamLogo = AddTeamLogo(team).Size(56, 56);
    node.labelTeamName = team.Label({}, Type::Strong).Verbatim().Grow();
    node.panelTeamStats = AddPanelTeamStats(card);
    node.labelBet = card.Amount().Height(36).Hidden();
    for (std::string_view art : {picture::kPlayer, picture::kFriends, picture::kRanking}) {
        node.searchPics.push_back(LoadTexture(art));
    }
    return node;
}

}  // namespace dravelin
