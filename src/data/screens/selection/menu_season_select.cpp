/*
 * Lets the user page through the divisions of the selected game mode and shows for each a new,
 * running or finished season. A page change reaches OnDivisionSelected, which stores the choice
 * and calls SelectDivision; opening the screen calls SelectDivision directly. That refreshes the
 * panels, the user's team in GameProfile and the next button. OnNextClicked then hands the
 * division to GameProfile and goes on to the season, or to the choice of a team.
 */
#include "data/screens/selection/menu_season_select.h"

#include "data/profile/game_profile.h"
#include "data/screens/selection/last_choice.h"
#include "data/seasons/season_manager.h"
#include "economy/ads/ads.h"
#include "framework/audio/audio.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

struct Offer {
    std::string header;
    DivisionList divisions;
};

Offer OfferOf(const GameProfile& profile) {
    switch (profile.selectedGameModeDefinition->gameMode) {
        case GameMode::Worldcup: return {"WORLDCUP", profile.GetWorldCupDefinitions()};
        case GameMode::Season: return {"SELECT SEASON", profile.GetSeasonDefinitions()};
        case GameMode::League: return {"SELECT LEAGUE", profile.GetLeagueDefinitions()};
        // No header and no divisions, so no card is selected and the next button stays disabled.
        default: return {};
    }
}

/// Null while no season runs. One whose team has left the division cannot go on, and is reset.
TeamDefinition* TeamOfRunningSeason(const DivisionDefinition& division) {
    SeasonManager& seasons = *SeasonManager::Instance();
    if (!seasons.isSeasonRunning(division)) return nullptr;
    const GameModeDefinition* mode = GameProfile::Instance()->selectedGameModeDefinition;
    // The season keeps the team's number within the division. When it matches no team, the null
    // sends SelectDivision on to ShowNewSeason in the same pass.
    TeamDefinition* team = division.GetTeamByNumber(seasons.GetSeasonTeam(division, mode));
    if (!team) seasons.ResetSeason(division);
    return team;
}

}  // namespace

void MenuSeasonSelect::OnCreate() {
    SeasonScreen::OnCreate();
    location = "SeasonSelect";
    menuSeasonTeamSelect = FindScreen("MenuSeasonTeamSelect");
    menuSeason = FindScreen("MenuSeason");
    panelSeasonSelectSeason->onDivisionSelected = [this](auto* card) { OnDivisionSelected(card); };
}

void MenuSeasonSelect::OnMenuOpening() {
    SeasonScreen::OnMenuOpening();
    BuildDivisions();
}

void MenuSeasonSelect::BuildDivisions() {
    const Offer offer = OfferOf(*GameProfile::Instance());
    labelHeader->SetText(offer.header);
    PanelSeasonSelectSeason& pager = *panelSeasonSelectSeason;
    pager.SetDivisions(offer.divisions);

    // The last choice may be null or not among these divisions; the first card is taken then.
    PanelSeasonSelectSeasonNode* card = pager.GetDivisionNode(last_choice::Division());
    if (!card) card = pager.GetFirstDivisionNode();
    // Runs before the pager scrolls: selectedDivision already equals the card, so a page change to
    // it returns early in OnDivisionSelected, with no click sound and nothing stored.
    SelectDivision(card);
    pager.SelectDivision(card);
}

void MenuSeasonSelect::OnDivisionSelected(PanelSeasonSelectSeasonNode* card) {
    if (!card || card == selectedDivision.Get()) return;
    GameEngineAudio::Instance()->Click(false);
    last_choice::StoreDivision(*card->divisionDefinition);
    SelectDivision(card);
}

void MenuSeasonSelect::SelectDivision(PanelSeasonSelectSeasonNode* card) {
    selectedDivision = card;
    // Everything is hidden first, since the branches below mostly switch on just what they need.
    HideSeasonInfos();
    if (card) {
        DivisionDefinition& division = *card->divisionDefinition;
        TeamDefinition* user = TeamOfRunningSeason(division);
        // Null for a new season, which clears the team of the division shown before.
        GameProfile::Instance()->selectedTeam1 = user;
        user ? ShowRunningSeason(division, *user) : ShowNewSeason(division);
    }
    CheckSelection();
}

void MenuSeasonSelect::HideSeasonInfos() {
    panelSeasonStart->GetNode().SetActive(false);
    panelSeasonNextRound->GetNode().SetActive(false);
    panelSeasonComplete->GetNode().SetActive(false);
    panelPriceInfo->GetNode().SetActive(false);
    labelXPNextRound->SetText("");
}

void MenuSeasonSelect::ShowNewSeason(DivisionDefinition& division) {
    panelSeasonStart->GetNode().SetActive(true);
    panelSeasonStart->SetDivisionDefinition(division);
    ShowPrize(*panelPriceInfo, division, nullptr, nullptr, kDifficultyNotChosen);
    ShowSeasonPrizeCaption(*panelPriceInfo);
}

void MenuSeasonSelect::ShowRunningSeason(const DivisionDefinition& division, TeamDefinition& user) {
    bool home = true;
    // Must come before the check for a finished season, as it may simulate a round and that could
    // be the last one.
    TeamDefinition* opponent = NextOpponent(division, user, home);
    if (SeasonManager::Instance()->isSeasonFinished(division)) {
        panelSeasonComplete->GetNode().SetActive(true);
        panelSeasonComplete->SetDivision(division, user);
    } else if (opponent) {
        panelSeasonNextRound->GetNode().SetActive(true);
        panelSeasonNextRound->SetDivision(division, user, *opponent);
        labelXPNextRound->SetText(SeasonXPText(division, &user, opponent));
    }
    ShowSeasonPrize(*panelPriceInfo, division, user);
}

void MenuSeasonSelect::CheckSelection() {
    SeasonManager& seasons = *SeasonManager::Instance();
    // The selection is tested first, as without a card there is no division to ask about.
    buttonNext->SetInteractable(selectedDivision &&
                                !seasons.isSeasonLocked(*selectedDivision->divisionDefinition));
}

void MenuSeasonSelect::OnNextClicked() {
    // An interactable button also means that selectedDivision is set, which the next lines rely
    // on.
    if (!buttonNext->IsInteractableSelf()) return;
    GameEngineAudio::Instance()->Click(false);
    DivisionDefinition* division = selectedDivision->divisionDefinition;
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedDivisionDefinition = division;
    profile.selectedEventConfiguration = nullptr;
    profile.selectedNumberOfPlayers = 1;
    const bool running = SeasonManager::Instance()->isSeasonRunning(*division);
    menuManager->ShowMenu((running ? menuSeason : menuSeasonTeamSelect).Get());
}

void MenuSeasonSelect::OnVideoClicked() {
    GameEngineAudio::Instance()->Click(false);
    // Held from the click on, so the video counts for this division even if another card is in
    // view when it ends.
    const DivisionDefinition* division = panelSeasonStart->divisionDefinition;
    GameEngineAds::Instance()->ShowRewardedVideo(*this, "SeasonSelect", Guarded([this, division] {
        SeasonManager::Instance()->WatchedVideo(*division);
        panelSeasonStart->UpdatePanel();
        // The video may have unlocked the season, so the next button is checked again.
        CheckSelection();
    }));
}

void MenuSeasonSelect::UpdateAutoplay() {
    buttonNext->IsInteractableSelf() ? OnNextClicked() : OnBackClicked();
}

}  // namespace dravelin
