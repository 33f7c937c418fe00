/*
 * Fills a level's card from its definition and keeps its lock panel in step with the lock flag and
 * the login state. Each widget handle is tested before use, so a card may lack some of them.
 */
#include "economy/events/panel_level_node.h"

#include <string>

#include "account/player_account.h"
#include "data/definitions/game_mode_definition.h"
#include "framework/helpers/numbers.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"

namespace dravelin {

void PanelLevelNode::SetLevelDefinition(const LevelDefinition& level) {
    levelDefinition_ = &level;
    if (imageLogo && level.logo) imageLogo->SetTexture(level.logo);
    if (labelLevelName) labelLevelName->SetText(level.levelName);
    if (labelLockRank) labelLockRank->SetText("Rank " + std::to_string(level.lockRankFreeRide));
    if (labelFee) labelFee->SetText(GroupedByThousands(level.fee));
    if (panelFee) panelFee->SetActive(level.fee != 0);
}

bool PanelLevelNode::isLocked() const {
    return isLocked_ && PlayerAccount::Instance()->IsUserLoggedIn();
}

void PanelLevelNode::SetLocked(bool locked) {
    isLocked_ = locked;
    // Asks isLocked() rather than the flag, so a logged-out player sees no lock panel.
    if (panelLocked) panelLocked->SetActive(isLocked());
}

void PanelLevelNode::OnWatchVideoClicked() {
    if (onWatchVideoClicked) onWatchVideoClicked();
}

}  // namespace dravelin
