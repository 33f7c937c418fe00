/*
 * Fills the division and team pagers and the panel that describes a season before its start.
 * Setting a list destroys the old cards, builds new ones and then rebuilds the scroll content, so
 * card pointers obtained earlier must not be kept. Page changes go out through onDivisionSelected
 * and onTeamSelected. The division card and the start panel keep plain pointers to their division,
 * which must outlive them.
 */
#include "data/screens/selection/selection_panels.h"

#include "data/screens/season_screen.h"
#include "data/seasons/season_manager.h"
#include "platform/formats/unicode.h"

namespace dravelin {

// Divisions

void PanelSeasonSelectSeasonNode::SetDivision(DivisionDefinition& division) {
    divisionDefinition = &division;
    imageDivisionLogo->SetTexture(division.logo());
    labelDivisionName->SetText(ToUpper(division.seasonName()));
    labelDivisionDetail->SetText(ToUpper(division.info));
    // The XP shown here is worked out without a team, as none is passed.
    labelXP->SetText(SeasonXPText(division, nullptr, nullptr));
}

void PanelSeasonSelectSeason::SetDivisions(const DivisionList& divisions) {
    nodes->DestroyChildren();
    Build([&] {
        for (DivisionDefinition* division : divisions)
            AddDivisionCard(*nodes).SetDivision(*division);
    });
    scrollView->RebuildContent();
}

auto PanelSeasonSelectSeason::GetFirstDivisionNode() const -> Card* {
    return FindCard<Card>([](const Card&) { return true; });
}

auto PanelSeasonSelectSeason::GetDivisionNode(const DivisionDefinition* division) const -> Card* {
    return FindCard<Card>([&](const Card& card) { return card.divisionDefinition == division; });
}

void PanelSeasonSelectSeason::OnPageChanged(Node* card) {
    // A missing card is passed on as null, so the handler must accept that. The callback is tested
    // because calling an empty std::function throws.
    if (onDivisionSelected) onDivisionSelected(card ? card->Get<Card>() : nullptr);
}

// Teams

void PanelSeasonSelectTeam::SetTeams(const TeamList& teams) {
    nodes->DestroyChildren();
    for (TeamDefinition* team : teams) {
        // An empty entry gets no card, so the pager can hold fewer cards than the list has
        // entries.
        if (!team) continue;
        Card* card = nullptr;
        Build([&] { card = &*AddTeamCard(*nodes); });
        card->SetTeam(*team, false, nullptr);
    }
    scrollView->RebuildContent();
}

auto PanelSeasonSelectTeam::GetFirstTeamNode() const -> Card* {
    return FindCard<Card>([](const Card&) { return true; });
}

auto PanelSeasonSelectTeam::GetTeamNode(const TeamDefinition* team) const -> Card* {
    return FindCard<Card>([&](const Card& card) { return card.teamDefinition == team; });
}

void PanelSeasonSelectTeam::OnPageChanged(Node* card) {
    if (onTeamSelected) onTeamSelected(card ? card->Get<Card>() : nullptr);
}

// Before the start

void PanelSeasonStart::SetDivisionDefinition(DivisionDefinition& division) {
    divisionDefinition = &division;
    labelStartInfo->SetText(division.seasonInfo);
    imageTrophy->SetTexture(division.spriteTrophy);
    UpdatePanel();
}

void PanelSeasonStart::UpdatePanel() {
    // Does nothing until a division is set. After that it can be called alone to show a changed
    // lock.
    if (!divisionDefinition) return;
    const bool locked = IsLocked();
    panelVideo->SetActive(locked);
    panelStart->SetActive(!locked);
    if (locked)
        labelVideo->SetText(SeasonManager::Instance()->getUnlockString(*divisionDefinition));
}

bool PanelSeasonStart::IsLocked() const {
    return divisionDefinition && SeasonManager::Instance()->isSeasonLocked(*divisionDefinition);
}

}  // namespace dravelin
