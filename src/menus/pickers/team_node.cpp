/*
 * Fills a team's badge on its first frame, then applies whatever `isNodeLocked` was set to by
 * then; `SetLocked` can switch the look again later.
 */
#include "menus/pickers/team_node.h"

#include <fmt/format.h>

#include "menus/pickers/team_card.h"
#include "platform/formats/unicode.h"

namespace dravelin {

void TeamNode::OnFirstFrame() {
    if (!teamDefinition) return;
    TeamDefinition& team = *teamDefinition;
    GetNode().name = team.nameTeam();
    labelName->SetText(ToUpper(team.nameTeam()));
    ShowTeamLogo(*logo, team);
    stats->SetText(
        fmt::format("Goal:{}  Offense:{}  Defense:{}", team.goal, team.offense, team.defense));
    SetLocked(isNodeLocked);
}

void TeamNode::SetLocked(bool showLocked) {
    isNodeLocked = showLocked;
    locked->GetNode().SetActive(showLocked);
    // The name also stands in for a logo without a texture. `OnFirstFrame` therefore loads the
    // logo before it calls this.
    labelName->GetNode().SetActive(showLocked || !logo->GetTexture());
    logo->GetNode().SetActive(!showLocked);
    stats->GetNode().SetActive(!showLocked);
}

}  // namespace dravelin
