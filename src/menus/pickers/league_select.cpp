/*
 * Fills a strip with one node per division and finds the nodes again by searching the children, so
 * no separate list has to be kept in step. SetLeagues replaces all nodes, so node pointers from
 * before the call must not be used after it, and nothing is selected until SelectLeague runs
 * again.
 */
#include "menus/pickers/league_select.h"

#include "platform/formats/unicode.h"
#include "platform/scene/scene.h"

namespace dravelin {

void PanelTeamLeagueSelectLeagueNode::SetLeague(DivisionDefinition& division) {
    divisionDefinition = &division;
    GetNode().name = division.name;
    // UpdateNode reads divisionDefinition, so that has to be set first.
    UpdateNode();
}

void PanelTeamLeagueSelectLeagueNode::SetIsSelected(bool selected) {
    isSelected_ = selected;
    imageLeagueLogo->SetColor(selected ? colorSelected : colorNotSelected);
    button->SetChosen(selected);
}

void PanelTeamLeagueSelectLeague::SetLeagues(std::span<DivisionDefinition* const> divisions) {
    nodes->DestroyChildren();
    Build([&] {
        for (DivisionDefinition* division : divisions) {
            LeagueNode& node = AddLeagueNode(*nodes);
            node.SetLeague(*division);
            node.button->onClick.Subscribe(*this, [this, &node] { OnLeagueSelected(node); });
        }
    });
    // The view has to take in the new children before it scrolls to the first.
    scrollView->RebuildContent();
    scrollView->ScrollTo(0, false);
}

void PanelTeamLeagueSelectLeague::UpdateNodes() {
    for (LeagueNode* node : Nodes()) node->UpdateNode();
}

void PanelTeamLeagueSelectLeague::OnLeagueSelected(LeagueNode& node) const {
    if (onLeagueSelected) onLeagueSelected(node);
}

auto PanelTeamLeagueSelectLeague::GetLeagueNode(const DivisionDefinition* division) const
    -> LeagueNode* {
    for (LeagueNode* node : Nodes()) {
        if (node->divisionDefinition == division) return node;
    }
    return nullptr;
}

void PanelTeamLeagueSelectLeague::SelectLeague(LeagueNode* node) {
    // With null no node matches, so all take the unselected colour and the label is cleared.
    for (LeagueNode* each : Nodes()) each->SetIsSelected(each == node);
    if (!labelLeague) return;
    labelLeague->SetText(node ? ToUpper(node->divisionDefinition->seasonName()) : "");
}

auto PanelTeamLeagueSelectLeague::Nodes() const -> std::vector<LeagueNode*> {
    return nodes->GetAllInChildren<LeagueNode>(Search::IncludeInactive);
}

}  // namespace dravelin
