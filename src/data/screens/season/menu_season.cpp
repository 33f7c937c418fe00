/*
 * Runs the hub of a season. Opening it takes the division and the team from the game profile, and
 * BuildSeasonInfo then finds the next opponent, writes it back to the profile and refreshes the
 * pages, the prizes and the XP. A null opponent tells the helpers that the season is finished.
 * Since pages come and go with the season's state, the current one is recognised by its node and
 * not by a fixed number. The buttons lead on to the match settings, back to the selection or
 * through a dialog to a reset.
 */
#include "data/screens/season/menu_season.h"

#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "framework/audio/audio.h"
#include "framework/input/input.h"
#include "platform/formats/unicode.h"
#include "ui/dialog/dialog.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

void MenuSeason::OnCreate() {
    SeasonScreen::OnCreate();
    location = "Season";
    menuGameSettings = FindScreen("MenuGameSettings");
    menuSeasonSelect = FindScreen("MenuSeasonSelect");
    // The event's page number is ignored, since the same number can mean different pages from one
    // season to the next.
    scrollViewPanelSeasonInfos->onPageChange.Subscribe(
        *this, [this](int, const Node* page) { OnPageChanged(page); });
}

void MenuSeason::OnMenuOpening() {
    SeasonScreen::OnMenuOpening();
    const GameProfile& profile = *GameProfile::Instance();
    // Both pointers have to be set before the calls below, which dereference them, as do the
    // button handlers and OnMenuClosing.
    selectedDivision = profile.selectedDivisionDefinition;
    selectedTeam = profile.selectedTeam1;
    ShowHeader();
    buttonsDebug->SetActive(profile.isDebugBuild);
    BuildSeasonInfo(true);
    const bool hasController = GameEngineInput::Instance()->IsControllerConnected();
    // Checked at each opening, so a controller connected later changes the colour the next time
    // the screen opens.
    labelButtonReset->SetColor(hasController ? resetButtonLabelController : kWhite);
}

void MenuSeason::OnMenuClosing() {
    SeasonScreen::OnMenuClosing();
    SeasonManager::Instance()->SaveDivision(*selectedDivision);
}

void MenuSeason::ShowHeader() {
    DivisionDefinition& division = *selectedDivision;
    if (division.isWorldcup()) {
        labelHeader->SetText(ToUpper(division.seasonName()));
    } else {
        labelHeader->SetText(division.isLeague ? "LEAGUE" : "SEASON");
    }
    panelDivisionInfo->SetDivision(division);
}

// Pages

void MenuSeason::BuildSeasonInfo(bool selectFirstPage) {
    GameProfile& profile = *GameProfile::Instance();
    // Reset before NextOpponent gets it, so that no value from an earlier match carries over.
    profile.homeMatch = true;
    profile.selectedTeam2 = NextOpponent(*selectedDivision, *selectedTeam, profile.homeMatch);

    const bool finished = SeasonManager::Instance()->isSeasonFinished(*selectedDivision);
    // In a finished season null is passed instead of the profile's team, which turns off
    // everything about a next game.
    ShowNextGame(finished ? nullptr : profile.selectedTeam2);
    panelSeasonInfoComplete->GetNode().SetActive(finished);
    if (finished) panelSeasonInfoComplete->SetDivision(*selectedDivision, *selectedTeam);
    ShowStandings(finished ? nullptr : profile.selectedTeam2);
    ShowSeasonPrize(*panelPriceInfoSeason, *selectedDivision, *selectedTeam);

    GameEngineSnapScrollView& pager = *scrollViewPanelSeasonInfos;
    // Comes after all the switching of pages above and before the scrolling, so that the pager
    // counts the pages that are active now.
    pager.RebuildContent();
    // Keeps the page's number, not the page itself. This fits when a result ends the season,
    // because the finished page then takes the next game's place in the order.
    pager.ScrollTo(selectFirstPage ? 0 : pager.selectedPage, true);
}

// Null hides the game's page, its prize and the PLAY button, and clears the XP.
void MenuSeason::ShowNextGame(TeamDefinition* opponent) {
    panelSeasonInfoNextGame->GetNode().SetActive(opponent != nullptr);
    buttonNext->GetNode().SetActive(opponent != nullptr);
    if (!opponent) {
        panelPriceInfoGame->GetNode().SetActive(false);
        labelXP->SetText("");
        return;
    }
    const DivisionDefinition& division = *selectedDivision;
    panelSeasonInfoNextGame->SetDivision(division, *selectedTeam, *opponent);
    labelXP->SetText(SeasonXPText(division, selectedTeam, opponent));
    panelPriceInfoGame->labelText->SetText("WIN THE NEXT GAME TO GET THE COINS");
    ShowPrize(*panelPriceInfoGame, division, selectedTeam, opponent,
              SeasonManager::Instance()->getSeasonDifficulty(division));
}

void MenuSeason::ShowStandings(const TeamDefinition* opponent) {
    const SeasonManager& seasons = *SeasonManager::Instance();
    // The table and the bracket are asked for separately, so a season can show either or both. A
    // panel is filled just when its page is shown.
    const bool hasTable = seasons.hasSeasonGotRoundRobin(*selectedDivision);
    panelSeasonInfoRoundTable->GetNode().SetActive(hasTable);
    if (hasTable)
        panelSeasonInfoRoundTable->SetDivision(*selectedDivision, *selectedTeam, opponent);

    const bool hasBracket = seasons.hasSeasonGotKOphase(*selectedDivision);
    panelSeasonInfoKnockout->GetNode().SetActive(hasBracket);
    if (hasBracket) panelSeasonInfoKnockout->SetDivision(*selectedDivision, *selectedTeam);
}

void MenuSeason::OnPageChanged(const Node* page) {
    const std::pair<const Node*, const char*> titles[] = {
        {&panelSeasonInfoNextGame->GetNode(), "UPCOMING GAME"},
        {&panelSeasonInfoRoundTable->GetNode(), "ROUND TABLE"},
        {&panelSeasonInfoKnockout->GetNode(), "KNOCKOUT"},
        {&panelSeasonInfoComplete->GetNode(), "FINISHED"},
        {panelSeasonInfoReset.Get(), "RESET"},
    };
    // Cleared first, so a page that is not in the list gets no title instead of the previous
    // one's.
    labelHeaderSub->SetText("");
    for (const auto& [node, title] : titles) {
        if (node == page) labelHeaderSub->SetText(title);
    }
    // Asks the pager and not `page`, so this relies on selectedPage being up to date when the
    // event arrives.
    if (IsOnPage(panelSeasonInfoRoundTable->GetNode())) panelSeasonInfoRoundTable->ScrollToUser();
}

// Selected pages are counted among the active ones. Without a table, for example, number 1 is the
// bracket, so comparing nodes is the reliable test.
bool MenuSeason::IsOnPage(const Node& page) const {
    const GameEngineSnapScrollView& pager = *scrollViewPanelSeasonInfos;
    return pager.GetActiveChild(pager.selectedPage) == &page;
}

void MenuSeason::TurnPage(int step) {
    GameEngineAudio::Instance()->Click(false);
    GameEngineSnapScrollView& pager = *scrollViewPanelSeasonInfos;
    // Adding the number of pages keeps the remainder from going negative: with 4 pages, a step of
    // -1 from page 0 gives (0 - 1 + 4) % 4 = 3, and a step of 1 from page 3 gives 0. The reset
    // page is not hidden here, so there is a page to divide by.
    pager.ScrollTo((pager.selectedPage + step + pager.pages()) % pager.pages(), false);
}

void MenuSeason::OnPagesMove(MoveDirection direction) {
    // Left and right are left to the stepper, which turns the pages through TurnPage.
    if (direction != MoveDirection::Up && direction != MoveDirection::Down) return;
    const bool down = direction == MoveDirection::Down;
    PanelRoundTable& table = *panelSeasonInfoRoundTable;
    // The table has the first claim on a move; the focus leaves the pages when Scroll returns
    // false.
    if (IsOnPage(table.GetNode()) && table.Scroll(down ? 1 : -1)) return;
    // PLAY is hidden in a finished season, and the move then goes on to whatever neighbour lies
    // below.
    if (down && buttonNext->GetNode().IsActive()) {
        return GameEngineFocusable::FocusSelectable(buttonNext.Get());
    }
    GameEngineFocusable::FocusSelectable(buttonPages->FindNeighbor(direction));
}

// Buttons

void MenuSeason::OnSubmitClicked() {
    // One button holds the focus for all pages, so the page decides what a submit does: it asks
    // for a reset on the reset page and moves the focus to PLAY on the others.
    if (IsOnPage(*panelSeasonInfoReset)) return OnResetClicked();
    // Not at once, or the button would answer the same press.
    After(
        0, [this] { GameEngineFocusable::FocusSelectable(buttonNext.Get()); }, TimeBase::Unscaled);
}

void MenuSeason::OnNextClicked() {
    GameEngineAudio::Instance()->Click(false);
    // A finished season has no match to start. A world cup then leads back to the game modes,
    // other seasons to the season selection.
    if (SeasonManager::Instance()->isSeasonFinished(*selectedDivision)) {
        const bool isOnlyChoice = selectedDivision->isWorldcup();
        menuManager->ShowMenu((isOnlyChoice ? menuManager->menuGameMode : menuSeasonSelect).Get());
        return;
    }
    // The teams and the home side are already in the profile from BuildSeasonInfo, so just the
    // number of players is missing.
    GameProfile::Instance()->selectedNumberOfPlayers = 1;
    menuManager->ShowMenu(menuGameSettings.Get());
}

void MenuSeason::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuSeasonSelect.Get());
}

void MenuSeason::OnResetClicked() {
    GameEngineAudio::Instance()->Click(false);
    Dialog& dialog = Dialog::Create();
    dialog.labelHeader->SetText("RESET SEASON");
    dialog.labelTitle->SetText("Please confirm that you want to reset this season!");
    dialog.labelText->SetText("");
    dialog.labelButtonLeft->SetText("CANCEL");
    dialog.labelButtonRight->SetText("RESET");
    // Nothing is lost before this button is pressed.
    dialog.onRightButton = Guarded([this](Dialog&) { ResetSeason(); });
    // Closing the dialog counts as CANCEL, so the season stays.
    dialog.onCloseIsLeft = true;
    dialog.initialSelectedObject = dialog.panelButtonRight;
    menuManager->PushMenu(&dialog);
}

void MenuSeason::ResetSeason() {
    SeasonManager& seasons = *SeasonManager::Instance();
    seasons.ResetSeason(*selectedDivision);
    // Saved right after the reset, without waiting for the screen to close.
    seasons.SaveDivision(*selectedDivision);
    menuManager->ShowMenu(menuSeasonSelect.Get());
}

void MenuSeason::OnTestResultClicked(int goalsFor, int goalsAgainst) {
    GameEngineAudio::Instance()->Click(false);
    // The goals are seen from the user's team: 3:0 gives Team1 and 0:3 gives Team2. A draw also
    // gives Team2 here, but the call below replaces it with NotSet.
    const Team winner = goalsFor > goalsAgainst ? Team::Team1 : Team::Team2;
    SeasonManager::Instance()->simuRound(
        *selectedDivision, *selectedTeam, GameProfile::Instance()->selectedTeam2,
        goalsFor == goalsAgainst ? Team::NotSet : winner, goalsFor, goalsAgainst);
    // Finds the next opponent after the simulated round and stays at the same page number, so
    // results can be entered in a row.
    BuildSeasonInfo(false);
}

void MenuSeason::UpdateAutoplay() {
    // A finished season would send the test round in circles.
    SeasonManager::Instance()->isSeasonFinished(*selectedDivision) ? ResetSeason()
                                                                   : OnNextClicked();
}

}  // namespace dravelin
