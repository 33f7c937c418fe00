/*
 * Fills and shows the banner, and switches it off only a second after closing starts, which gives
 * the hide clip time to run.
 */
#include "match/hud/panel_overlay.h"

#include "data/definitions/team_definition.h"
#include "framework/helpers/texts.h"
#include "platform/animation/animator.h"
#include "platform/canvas/text/text.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {

void PanelOverlay::Show(TeamDefinition* team, std::string textMain,
                        const std::optional<std::string>& textSub, float autoHide) {
    // A banner that is sliding out still counts as visible, so a new one is refused until `Hide`
    // has run.
    if (Visible()) return;
    GetNode().SetActive(true);
    animator->Play(kShowState);
    team->SetTeamLogo(*imageTeamLogo);
    labelTextMain->SetText(std::move(textMain));
    labelTextSub->SetText(textSub.value_or(""));
    // A missing or blank second text hides the whole tag, not just its words.
    labelTextSub->GetNode().Parent()->SetActive(!Trimmed(labelTextSub->GetText()).empty());
    if (autoHide != kNoAutoHide) After(autoHide, [this] { Close(); });
    hiding_.CancelCalls();
    closing_ = false;
}

void PanelOverlay::Close() {
    animator->Play(kHideState);
    closing_ = true;
    hiding_.After(1, Guarded([this] { Hide(); }));
}

}  // namespace dravelin
