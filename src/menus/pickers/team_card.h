#pragma once

#include "menus/pickers/panel_team_stats.h"
#include "ui/menu/menu.h"

namespace dravelin {

/// A team's card: crest, name and ratings, or the two ways to unlock it.
class PanelTeamLeagueSelectTeamNode : public Component {
public:
    /// Has a `GameEngineSpriteResource` beside it.
    Handle<Image> imageTeamLogo;
    /// Takes the team's colour.
    Handle<RoundedBox> face;
    Handle<Text> labelTeamName, labelTeamNameSmall, labelVideoInfo;
    /// Optional.
    Handle<PanelTeamStats> panelTeamStats;
    Handle<Node> panelUnlock;
    Handle<Button> buttonVideo, buttonPass;

    TeamDefinition* teamDefinition = nullptr;
    std::function<void(TeamDefinition&)> onVideoWatched;
    /// The screen over which the video plays.
    Handle<Menu> menu;

    void SetTeam(TeamDefinition& team, bool showLocked, Menu* host);
    void UpdateTeam() { SetTeam(*teamDefinition, true, menu.Get()); }
    bool OffersVideo() const;

    void OnVideoClicked();
    void OnVideoWatched();
    void OnGetPassClicked();
};

/// At least 240 units wide and high.
theme::Element<PanelTeamLeagueSelectTeamNode> AddTeamCard(theme::Box parent);

/// An image that `TeamDefinition::SetTeamLogo` can fill, through the `GameEngineSpriteResource`
/// beside it.
theme::Element<Image> AddTeamLogo(theme::Box parent);
void ShowTeamLogo(Image& logo, TeamDefinition& team);

}  // namespace dravelin
