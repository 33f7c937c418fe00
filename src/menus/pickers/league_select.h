#pragma once

#include <span>

#include "data/definitions/division_definition.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/theme/box.h"

namespace dravelin {

/// One logo of a league list.
class PanelTeamLeagueSelectLeagueNode : public Component {
public:
    Handle<Image> imageLeagueLogo;
    Color colorSelected = kWhite;
    Color colorNotSelected{0.6f, 0.6f, 0.6f, 1};
    DivisionDefinition* divisionDefinition = nullptr;
    Handle<theme::ChoiceButton> button;

    void SetLeague(DivisionDefinition& division);
    bool isSelected() const { return isSelected_; }
    void SetIsSelected(bool selected);
    void UpdateNode() { imageLeagueLogo->SetTexture(divisionDefinition->logo()); }

    void OnCreate() override { SetIsSelected(false); }

private:
    bool isSelected_ = false;
};

/// A strip of league logos. A click only asks the host, which answers with `SelectLeague`.
class PanelTeamLeagueSelectLeague : public Component {
public:
    using LeagueNode = PanelTeamLeagueSelectLeagueNode;

    Handle<Node> nodes;
    /// Left and right work once the host is its `selectionInterface`.
    Handle<GameEngineSnapScrollView> scrollView;
    /// Holds the focus for the whole strip.
    Handle<Selectable> selectable;
    /// Optional: names the selected league.
    Handle<Text> labelLeague;
    std::function<void(LeagueNode&)> onLeagueSelected;

    void SetLeagues(std::span<DivisionDefinition* const> divisions);
    /// After a league's logo has changed.
    void UpdateNodes();
    void OnLeagueSelected(LeagueNode& node) const;
    /// The list must not be empty.
    LeagueNode& GetFirstLeagueNode() const { return *nodes->Child(0).Get<LeagueNode>(); }
    /// Null when no node shows it.
    LeagueNode* GetLeagueNode(const DivisionDefinition* division) const;
    /// Null selects none.
    void SelectLeague(LeagueNode* node);

private:
    std::vector<LeagueNode*> Nodes() const;
};

theme::Element<PanelTeamLeagueSelectLeague> AddLeagueSelect(theme::Box parent,
                                                            int visibleAtOnce = 8);
PanelTeamLeagueSelectLeagueNode& AddLeagueNode(theme::Box list);

}  // namespace dravelin
