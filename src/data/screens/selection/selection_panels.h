#pragma once

#include "data/content/game_content.h"
#include "data/screens/selection/card_pager.h"
#include "menus/pickers/team_card.h"

namespace dravelin {

/// A division's card.
class PanelSeasonSelectSeasonNode : public Component {
public:
    Handle<Image> imageDivisionLogo;
    Handle<Text> labelDivisionName, labelDivisionDetail, labelXP;
    DivisionDefinition* divisionDefinition = nullptr;

    void SetDivision(DivisionDefinition& division);
};

class PanelSeasonSelectSeason : public CardPager {
public:
    using Card = PanelSeasonSelectSeasonNode;

    std::function<void(Card*)> onDivisionSelected;

    void SetDivisions(const DivisionList& divisions);
    /// Both are null when there is no such card.
    Card* GetFirstDivisionNode() const;
    Card* GetDivisionNode(const DivisionDefinition* division) const;
    void SelectDivision(const Card* node) { ScrollToCard(node); }

private:
    void OnPageChanged(Node* card) override;
};

/// A season shows the same team cards as the pickers do, but never locked.
using PanelSeasonSelectTeamNode = PanelTeamLeagueSelectTeamNode;

class PanelSeasonSelectTeam : public CardPager {
public:
    using Card = PanelSeasonSelectTeamNode;

    std::function<void(Card*)> onTeamSelected;

    void SetTeams(const TeamList& teams);
    /// Both are null when there is no such card.
    Card* GetFirstTeamNode() const;
    Card* GetTeamNode(const TeamDefinition* team) const;
    void SelectTeam(const Card* node) { ScrollToCard(node); }

private:
    void OnPageChanged(Node* card) override;
};

/// What a season that has not begun is about, or how many videos still lock it.
class PanelSeasonStart : public Component {
public:
    Handle<Node> panelStart, panelVideo;
    Handle<Text> labelVideo, labelStartInfo;
    Handle<Image> imageTrophy;
    Handle<Button> buttonVideo;
    DivisionDefinition* divisionDefinition = nullptr;

    void SetDivisionDefinition(DivisionDefinition& division);
    void UpdatePanel();
    bool IsLocked() const;
};

PanelSeasonSelectSeasonNode& AddDivisionCard(theme::Box parent);
theme::Element<PanelSeasonStart> AddPanelSeasonStart(theme::Box parent, theme::Action onVideo);

}  // namespace dravelin
