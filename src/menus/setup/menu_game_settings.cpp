/*
 * Prepares a match from what the game profile has selected, and writes the chosen options and kits
 * back for the next screen. OnMenuOpening locks the fixed options and shows the teams, then
 * OnMenuOpen loads the saved options and lays the fixed values over them. A change in the options
 * panel comes back through UpdateOptions, which renews prize and XP. PLAY passes the energy check
 * before anything is stored.
 */
#include "menus/setup/menu_game_settings.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "economy/events/event_collection.h"
#include "economy/shop/menu_shop.h"
#include "framework/audio/audio.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/setup/amount_fade.h"
#include "menus/setup/menu_prepare_match.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

/// An event fixes both settings, a season only the difficulty.
struct FixedOptions {
    // An empty value leaves that setting to the player.
    std::optional<int> difficulty, matchTime;
};

FixedOptions FixedBySelection(const GameProfile& profile) {
    // The event is looked at first, so it wins where a division is selected as well.
    if (const EventConfiguration* event = profile.selectedEventConfiguration.get()) {
        return {event->Difficulty, event->Minutes};
    }
    if (profile.selectedDivisionDefinition) {
        return {SeasonManager::Instance()->getSeasonDifficulty(*profile.selectedDivisionDefinition),
                std::nullopt};
    }
    return {};
}

bool PlaysAlone() { return GameProfile::Instance()->selectedNumberOfPlayers < 2; }

}  // namespace

void MenuGameSettings::OnCreate() {
    MatchSetupMenu::OnCreate();
    location = "GameSettings";
    // A menu that was assigned beforehand is kept; the search only fills a gap.
    if (!menuPrepareMatch) menuPrepareMatch = FindMenu<MenuPrepareMatch>();
    panelOptions->onOptionsChanged = [this] { UpdateOptions(); };
    panelOptions->onReloadEnergy = [this] { ReloadEnergy(); };
}

void MenuGameSettings::OnMenuOpening() {
    MatchSetupMenu::OnMenuOpening();
    GameProfile& profile = *GameProfile::Instance();
    const bool loggedIn = PlayerAccount::Instance()->IsUserLoggedIn();
    const bool quickGame = profile.selectedGameModeDefinition &&
                           profile.selectedGameModeDefinition->gameMode == GameMode::QuickGame;
    // The line speaks of prize money, so it is limited to a quick game with fewer than two
    // players. Its text is set even while it is hidden.
    labelSmallHeader->GetNode().SetActive(quickGame && PlaysAlone());
    labelSmallHeader->SetText(loggedIn ? "PLAY ON PRO FOR MOST PRIZE MONEY"
                                       : "GO ONLINE TO EARN PRIZE MONEY");
    buttonEdit->GetNode().SetActive(loggedIn && menuManager->menuTeamEditor);
    panelXP->SetActive(loggedIn && PlaysAlone());
    LockFixedOptions();
    ShowTeam(left, *profile.selectedTeam1, profile.selectedTeam1->selectedMaterialTeam1());
    ShowTeam(right, *profile.selectedTeam2, profile.selectedTeam2->selectedMaterialTeam2());
    // OnNextClicked fades these amounts to 0 for an event. Without this reset they would still be
    // invisible when the player comes back.
    FadeAmounts(*panelFeePrizeInfo, 1, 0);
}

void MenuGameSettings::LockFixedOptions() {
    const FixedOptions fixed = FixedBySelection(*GameProfile::Instance());
    PanelOptions& options = *panelOptions;
    // The panel outlives a visit, so what is not fixed has to be unlocked explicitly, or a lock
    // from an earlier event would remain. A season locks the difficulty and unlocks the minutes.
    fixed.difficulty ? options.LockDifficulty(*fixed.difficulty) : options.UnlockDifficulty();
    fixed.matchTime ? options.LockMinutes(*fixed.matchTime) : options.UnlockMinutes();
}

void MenuGameSettings::ShowTeam(const Side& side, TeamDefinition& team, const MaterialRef& kit) {
    ShowTeamLogo(*side.imageTeamLogo, team);
    side.labelTeamName->SetText(team.nameTeam());
    side.face->SetStyle(theme::TeamStyle(team.teamColor));
    ChangeDress& dress = *side.changeDress;
    // OnMenuClosed switches the stand off, so each opening has to switch it on again.
    dress.stand->GetNode().SetActive(true);
    dress.SetTeam(team);
    dress.SetSelectedDress(kit);
}

void MenuGameSettings::OnMenuOpen() {
    MatchSetupMenu::OnMenuOpen();
    GameProfile& profile = *GameProfile::Instance();
    // Results of an earlier match must not carry over into the one being set up.
    profile.matchResults.Reset();
    if (profile.selectedGameModeDefinition) {
        // The saved options are loaded first and the fixed ones written over them. With a saved
        // difficulty of 1 and an event's 3, the match is played at 3; in the reverse order the
        // saved 1 would win.
        profile.LoadGameOptionsForGameMode(*profile.selectedGameModeDefinition);
    }
    const FixedOptions fixed = FixedBySelection(profile);
    if (fixed.difficulty) profile.gameSettingDifficultyLevel = *fixed.difficulty;
    if (fixed.matchTime) profile.gameSettingMatchTime = *fixed.matchTime;
    // The panel is refreshed only now that the profile holds the final values.
    panelOptions->UpdateOptions();
    // Hidden while no energy was used, as offline; it is shown again once energy is used.
    panelOptions->panelEnergy->SetActive(true);
    panelOptions->UpdateEnergy();
    for (const Side* side : {&left, &right}) {
        ChangeDress& dress = *side->changeDress;
        if (dress.selectedDress) dress.SetSelectedDress(dress.selectedDress);
    }
}

void MenuGameSettings::OnMenuClosed() {
    MatchSetupMenu::OnMenuClosed();
    for (const Side* side : {&left, &right}) side->changeDress->stand->GetNode().SetActive(false);
}

void MenuGameSettings::UpdateOptions() {
    const GameProfile& profile = *GameProfile::Instance();
    const GameModeDefinition* mode = profile.selectedGameModeDefinition;
    const EventConfiguration* event = profile.selectedEventConfiguration.get();
    const int difficulty = profile.gameSettingDifficultyLevel;
    // An event brings its own fee and prize, so the chosen difficulty does not alter them; it
    // still enters into the XP below.
    if (event) {
        panelPriceInfo->GetNode().SetActive(false);
        panelFeePrizeInfo->GetNode().SetActive(true);
        panelFeePrizeInfo->panelFeeInfo->SetPrice(event->Fee);
        panelFeePrizeInfo->panelPrizeInfo->SetPrice(event->Prize);
    } else {
        panelPriceInfo->SetPrice(mode, nullptr, profile.selectedDivisionDefinition,
                                 profile.selectedTeam1, profile.selectedTeam2, difficulty, false);
        // The two price panels exclude each other. Without an event the remaining one is shown
        // only to a logged-in player who plays alone, as prizes are earned online.
        panelFeePrizeInfo->GetNode().SetActive(false);
        panelPriceInfo->GetNode().SetActive(PlayerAccount::Instance()->IsUserLoggedIn() &&
                                            PlaysAlone());
    }
    const int xp = profile.GetXP(mode, event, profile.selectedDivisionDefinition,
                                 profile.selectedTeam1, profile.selectedTeam2, difficulty);
    // An xp of 120 reads "+120XP".
    labelXP->SetText("+" + std::to_string(xp) + "XP");
}

bool MenuGameSettings::IsOutOfEnergy() const {
    // All three must hold: the energy system is in use, maxExpireItem is empty, and no energy is
    // left. An item there lets the player through even at 0.
    return PlayerAccount::Instance()->UseEnergySystem() && !panelOptions->maxExpireItem &&
           PlayerAccount::Instance()->userProfile.energy() <= 0;
}

// Buttons

void MenuGameSettings::OnNextClicked() {
    GameEngineAudio::Instance()->Click(false);
    // This comes before anything is saved, so a refused start leaves the stored options and the
    // teams' kits as they were.
    if (IsOutOfEnergy()) return menuManager->menuItems ? ReloadEnergy() : ShowEnergyNotice();
    SaveOptions();
    GameProfile& profile = *GameProfile::Instance();
    // The kits reach the teams only here. Back and Home save the options but leave the teams' kits
    // alone.
    profile.selectedTeam1->SetSelectedMaterialTeam1(left.changeDress->selectedDress);
    profile.selectedTeam2->SetSelectedMaterialTeam2(right.changeDress->selectedDress);
    // The next screen keeps its own amounts at alpha 0 until it has opened and then fades them in,
    // so the figures seem to pass from one screen to the other.
    if (profile.selectedEventConfiguration) FadeAmounts(*panelFeePrizeInfo, 0, kAmountFadeSeconds);
    menuManager->ShowMenu(menuPrepareMatch.Get());
}

/// The shop's energy, which comes back here once it is collected.
void MenuGameSettings::ReloadEnergy() {
    MenuShop* shop = menuManager->menuItems.Get();
    // OnNextClicked has made sure of a shop, but the options panel calls this directly through
    // onReloadEnergy.
    if (!shop) return;
    menuManager->ShowMenu(shop);
    // The filter is applied after the shop is shown, to the menu that is then open.
    shop->OnlyShowCategoryFor("Energy", "");
    shop->doMenuBackAfterCollect = true;
}

/// Without a shop to buy it in, the player learns that energy comes back by itself.
void MenuGameSettings::ShowEnergyNotice() {
    Dialog& dialog = Dialog::Create();
    dialog.labelHeader->SetText("OUT OF ENERGY");
    dialog.labelTitle->SetText("Every match takes one energy. It comes back by itself over time.");
    dialog.labelText->SetText("");
    dialog.labelButtonLeft->SetText("OK");
    dialog.labelButtonRight->SetText("");
    dialog.onCloseIsLeft = true;
    dialog.initialSelectedObject = dialog.panelButtonLeft;
    menuManager->PushMenu(&dialog);
}

void MenuGameSettings::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    SaveOptions();
    menuManager->BackMenu();
}

void MenuGameSettings::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    SaveOptions();
    menuManager->ShowMenu(menuManager->menuGameMode.Get());
}

void MenuGameSettings::SaveOptions() const {
    const GameProfile& profile = *GameProfile::Instance();
    // Options are stored per game mode, and OnMenuOpen loads them by the same key; without a mode
    // there is nothing to store them under.
    if (profile.selectedGameModeDefinition) {
        profile.SaveGameOptionsForGameMode(*profile.selectedGameModeDefinition);
    }
}

void MenuGameSettings::OnEditClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (!menuManager->menuTeamEditor) return;
    // The editor gets its team before it is shown. It is team 1, the side at the left.
    MenuTeamEditor::Select(*GameProfile::Instance()->selectedTeam1);
    menuManager->ShowMenu(menuManager->menuTeamEditor.Get());
    menuManager->menuTeamEditor->ShowTab(MenuTeamEditor::Tab::ChangePlayers);
}

// Autoplay takes the same way as the PLAY button, so it stops at the energy check too.
void MenuGameSettings::UpdateAutoplay() { OnNextClicked(); }

}  // namespace dravelin
