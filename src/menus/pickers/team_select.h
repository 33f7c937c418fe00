#pragma once

#include "menus/pickers/team_card.h"
#include "ui/scroll/snap_scroll_view.h"

namespace dravelin {

/// Team cards, one to a page. The page in view is the selection.
class PanelTeamLeagueSelectTeam : public Component {
public:
    using Card = PanelTeamLeagueSelectTeamNode;

    Handle<Node> nodes;
    Handle<GameEngineSnapScrollView> scrollView;
    /// Holds the focus for the whole list.
    Handle<Selectable> selectable;
    /// May hear the same card several times, and null for a page without one.
    std::function<void(Card*)> onTeamSelected;
    /// A video was watched for the team, which may need more.
    std::function<void(TeamDefinition&)> onTeamUnlocked;

    /// It does not scroll; follow it with `SelectTeam`.
    void SetTeams(const TeamList& teams, Menu* host);
    void UpdateTeam(const TeamDefinition& team);
    void OnTeamSelected(int page, Node* node) const;
    void OnVideoWatched(TeamDefinition& team) const;
    /// The list must not be empty for these two. An index beyond the end gives the first.
    Card& GetFirstTeamNode() const { return GetTeamNode(0); }
    Card& GetTeamNode(int index) const;
    /// Null when no card shows it.
    Card* GetTeamNode(const TeamDefinition* team) const;
    void SelectTeam(const Card* node, bool immediate = false);
    /// Goes on round the ends.
    void TurnPage(int step);

    void OnCreate() override;

private:
    std::vector<Card*> Cards() const;
};

theme::Element<PanelTeamLeagueSelectTeam> AddTeamSelect(theme::Box parent);

}  // namespace dravelin
