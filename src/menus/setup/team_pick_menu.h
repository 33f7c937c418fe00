#pragma once

#include "menus/pickers/panel_team_league_select.h"
#include "menus/setup/match_setup_menu.h"

namespace dravelin {

/// A screen on the way to a match that picks teams with league-and-team pickers, whose list of
/// leagues asks it which is picked. It leads back to the screen it came from or to the hub, opens
/// the team editor on the player's own pick, and in autoplay goes on as soon as it may, or now and
/// then home.
class TeamPickMenu : public MatchSetupMenu, public IGameEngineSnapScrollViewSelection {
public:
    using LeagueNode = PanelTeamLeagueSelectLeagueNode;
    using TeamCard = PanelTeamLeagueSelectTeamNode;

    /// The previous screen; the hub when unset.
    Handle<Menu> menuGameModeSelect;
    Handle<Button> buttonNext, buttonTeamManager;

    virtual void OnNextClicked() = 0;
    void OnPrevClicked();
    void OnHomeClicked();
    void OnTeamManagerClicked();

    void UpdateAutoplay() override;

protected:
    /// The league and the club that the player takes into the match, either still unpicked.
    struct PlayersPick {
        const LeagueNode* league = nullptr;
        const TeamCard* team = nullptr;
    };
    virtual PlayersPick PlayersOwnPick() const = 0;

    /// The team editor opens on the player's pick, which must be whole.
    void PreselectInEditor() const;
    /// The button into the team editor shows only while logged in, and only with an editor.
    void ShowTeamManagerButton();
};

/// The end of the footer: the way into the team editor, then the way on, which has the focus first.
void AddTeamPickButtons(const theme::Area& footer, TeamPickMenu& menu);

}  // namespace dravelin
