/*
 * Shows the team, player and bet on one side of a battle, or flickers through pictures during a
 * search. SetTeam, SetPlayer and SetLookingForOpponent each hide the bet, so SetBet has to come
 * after them. A search also hides the team parts until SetTeam shows them again, while it is
 * SetPlayer that ends the search.
 */
#include "menus/pickers/panel_player_node.h"

#include "data/profile/game_profile.h"
#include "menus/pickers/team_card.h"
#include "platform/math/random.h"
#include "platform/scene/time.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {

void PanelPlayerNode::SetTeam(TeamDefinition& team, const PlayerSlots* players) {
    ShowTeamParts(true);
    ShowTeamLogo(*imageTeamLogo, team);
    labelTeamName->SetText(team.nameTeam());
    if (panelTeamStats) panelTeamStats->SetTeamDefinition(team, players);
    labelBet->GetNode().SetActive(false);
}

void PanelPlayerNode::SetBet(int coins) {
    labelBet->GetNode().SetActive(true);
    labelBet->SetVirtualCurrency("CN", coins);
}

void PanelPlayerNode::SetPlayer(const std::string& name, int rank, TextureRef picture,
                                std::string_view countryCode) {
    labelPlayerName->SetText(name);
    rankStatus->SetRank(rank);
    imagePlayer->SetTexture(std::move(picture));
    TextureRef flag = GameProfile::Instance()->countryFlags.GetFlagForCountryCode(countryCode);
    // The flag is tested before the next line moves it away, after which its value can't be relied
    // on.
    imageCountry->GetNode().SetActive(static_cast<bool>(flag));
    imageCountry->SetTexture(std::move(flag));
    lookingForOpponent = false;
    labelBet->GetNode().SetActive(false);
}

void PanelPlayerNode::SetLookingForOpponent() {
    rankStatus->SetRank();
    imageCountry->GetNode().SetActive(false);
    ShowTeamParts(false);
    labelPlayerName->SetText("SEARCHING...");
    lookingForOpponent = true;
    labelBet->GetNode().SetActive(false);
    ShowRandomUserPic();
}

void PanelPlayerNode::ShowTeamParts(bool shown) {
    if (panelTeamStats) panelTeamStats->GetNode().SetActive(shown);
    imageTeamLogo->GetNode().SetActive(shown);
    labelTeamName->GetNode().SetActive(shown);
}

void PanelPlayerNode::ShowRandomUserPic() {
    // With no pictures there is no index to draw, and the portrait stays as it is.
    if (searchPics.empty()) return;
    const int pick = Random().Range(0, static_cast<int>(searchPics.size()));
    imagePlayer->SetTexture(searchPics[pick]);
}

void PanelPlayerNode::OnFrame() {
    if (!lookingForOpponent) return;
    timeBeforeNextSearchPic -= Time::Delta();
    if (timeBeforeNextSearchPic > 0) return;
    ShowRandomUserPic();
    // Restarting from the full 0.075 seconds allows at most one change a frame; at a steady 60
    // frames a second that is every fifth frame.
    timeBeforeNextSearchPic = kSearchPicSeconds;
}

}  // namespace dravelin
