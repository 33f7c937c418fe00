/*
 * Fills a paged list with team cards and passes on which one is in view and which team had a video
 * watched. `SetTeams` replaces the cards and then has the scroll view rebuild its pages. The
 * selection comes back from the scroll view's page change, subscribed to in `OnCreate`;
 * `SelectTeam` and `TurnPage` merely scroll and report nothing themselves.
 */
#include "menus/pickers/team_select.h"

#include "framework/audio/audio.h"
#include "platform/scene/scene.h"

namespace dravelin {

void PanelTeamLeagueSelectTeam::OnCreate() {
    scrollView->onPageChange.Subscribe(
        *this, [this](int page, Node* node) { OnTeamSelected(page, node); });
}

void PanelTeamLeagueSelectTeam::SetTeams(const TeamList& teams, Menu* host) {
    // Pointers to earlier cards must not be used after this.
    nodes->DestroyChildren();
    for (TeamDefinition* team : teams) {
        Card* card = nullptr;
        Build([&] { card = &*AddTeamCard(*nodes); });
        card->SetTeam(*team, true, host);
        card->onVideoWatched = [this](TeamDefinition& watched) { OnVideoWatched(watched); };
    }
    // Comes after the loop, so that the pages are made from the complete set of cards.
    scrollView->RebuildContent();
}

void PanelTeamLeagueSelectTeam::UpdateTeam(const TeamDefinition& team) {
    for (Card* card : Cards()) {
        // Goes by id, so another object describing the same team finds the card too; `GetTeamNode`
        // compares addresses instead.
        if (card->teamDefinition->uniqueID == team.uniqueID) card->UpdateTeam();
    }
}

void PanelTeamLeagueSelectTeam::OnTeamSelected(int /*page*/, Node* node) const {
    if (onTeamSelected) onTeamSelected(node ? node->Get<Card>() : nullptr);
}

void PanelTeamLeagueSelectTeam::OnVideoWatched(TeamDefinition& team) const {
    if (onTeamUnlocked) onTeamUnlocked(team);
}

auto PanelTeamLeagueSelectTeam::GetTeamNode(int index) const -> Card& {
    // With 5 cards, an index of 7 gives the first. A negative index is not caught here.
    return *nodes->Child(index < nodes->ChildCount() ? index : 0).Get<Card>();
}

auto PanelTeamLeagueSelectTeam::GetTeamNode(const TeamDefinition* team) const -> Card* {
    for (Card* card : Cards()) {
        if (card->teamDefinition == team) return card;
    }
    return nullptr;
}

void PanelTeamLeagueSelectTeam::SelectTeam(const Card* node, bool immediate) {
    if (node) scrollView->ScrollToNode(&node->GetNode(), immediate);
}

void PanelTeamLeagueSelectTeam::TurnPage(int step) {
    const int pages = scrollView->pages();
    // Without pages the remainder below would divide by zero.
    if (pages == 0) return;
    GameEngineAudio::Instance()->Click(false);
    // Adding `pages` keeps the sum from going negative on a step back: with 5 pages, -1 from page
    // 0 gives 4. A step must not go back by more than `pages`.
    scrollView->ScrollTo((scrollView->selectedPage + step + pages) % pages, false);
}

auto PanelTeamLeagueSelectTeam::Cards() const -> std::vector<Card*> {
    return nodes->GetAllInChildren<Card>(Search::IncludeInactive);
}

}  // namespace dravelin
