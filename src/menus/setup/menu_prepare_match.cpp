/*
 * Shows the pairing for a moment, gets the match approved and then loads the stadium. Each opening
 * creates a new visit_, to which the delays and the backend's answers are tied, and closing drops
 * it. Two flags hold the start back: matchReady waits for approval, paymentInProgress for the
 * fee's count. Whichever is settled last gets StartGame through.
 */
#include "menus/setup/menu_prepare_match.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "economy/events/event_collection.h"
#include "framework/audio/audio.h"
#include "menus/header/menu_header.h"
#include "menus/setup/amount_fade.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

/// Before the backend is asked, so that the pairing can be seen.
constexpr float kShowPairingSeconds = 1;
// The pause between two looks at whether the coins are still moving.
constexpr float kCoinsLandingSeconds = 0.2f;
constexpr float kDimmedHeader = 0.4f;
constexpr const char* kStadium = "Level_Stadium1";

// Only in this case are amounts shown and the backend asked; otherwise the match starts without
// approval.
bool PlaysOnline() {
    return PlayerAccount::Instance()->IsUserLoggedIn() &&
           GameProfile::Instance()->selectedNumberOfPlayers < 2;
}

}  // namespace

void MenuPrepareMatch::OnCreate() {
    Menu::OnCreate();
    location = "PrepareMatch";
    menuHeader = FindMenu<MenuHeader>();
    if (!menuOnlineChallenges) {
        // The screen is optional. Where it is not found the handle stays null, and a refused event
        // goes back one menu instead.
        if (const Node* node = MenuCanvas(*menuManager).FindChild("MenuOnlineChallenges")) {
            menuOnlineChallenges = node->Get<Menu>();
        }
    }
}

void MenuPrepareMatch::OnMenuOpening() {
    Menu::OnMenuOpening();
    for (const PanelPriceInfo* panel :
         {panelFeePrizeInfo->panelFeeInfo.Get(), panelPriceInfo.Get()}) {
        // Coins left over from an earlier visit would otherwise hold up StartGame, which waits
        // while the fee's mover is active.
        if (panel->coinMover) panel->coinMover->Reset();
    }
    FadeAmounts(*panelFeePrizeInfo, 0, 0);
}

void MenuPrepareMatch::OnMenuOpen() {
    Menu::OnMenuOpen();
    GameProfile& profile = *GameProfile::Instance();
    visit_.emplace();
    ShowPrize();
    // There is no way back while the match is being prepared; OnMatchFailed shows the button
    // again.
    buttonPrev->GetNode().SetActive(false);
    teamLeft->SetTeam(*profile.selectedTeam1, false, this);
    teamRight->SetTeam(*profile.selectedTeam2, false, this);
    paymentInProgress = false;
    matchReady = false;
    if (profile.selectedEventConfiguration) {
        // Set before the delay, not when the counting starts, so that the start is barred from the
        // outset.
        paymentInProgress = true;
        visit_->After(
            kShowPairingSeconds, [this] { StartFeeEvent(); }, TimeBase::Unscaled);
    } else {
        visit_->After(
            kShowPairingSeconds, [this] { StartEvent(); }, TimeBase::Unscaled);
    }
    if (menuHeader) menuHeader->FadeOutPanel(kDimmedHeader);
}

void MenuPrepareMatch::ShowPrize() {
    const GameProfile& profile = *GameProfile::Instance();
    const EventConfiguration* event = profile.selectedEventConfiguration.get();
    panelPriceInfo->GetNode().SetActive(!event);
    panelFeePrizeInfo->GetNode().SetActive(event);
    if (event) {
        // Both begin at 0, as StartFeeEvent hands the real amounts to Pay.
        panelFeePrizeInfo->panelFeeInfo->SetPrice(0);
        panelFeePrizeInfo->panelPrizeInfo->SetPrice(0);
    } else {
        panelPriceInfo->SetPrice(profile.selectedGameModeDefinition, nullptr,
                                 profile.selectedDivisionDefinition, profile.selectedTeam1,
                                 profile.selectedTeam2, profile.gameSettingDifficultyLevel, false);
    }
    // This overrules the choice made above: offline, or with two players, neither panel is seen.
    if (!PlaysOnline()) {
        panelPriceInfo->GetNode().SetActive(false);
        panelFeePrizeInfo->GetNode().SetActive(false);
    }
}

void MenuPrepareMatch::OnMenuOpened() {
    Menu::OnMenuOpened();
    FadeAmounts(*panelFeePrizeInfo, 1, kAmountFadeSeconds);
}

/// Whatever of this visit is still to come ends here: a late answer loads no stadium.
void MenuPrepareMatch::OnMenuClosing() {
    Menu::OnMenuClosing();
    visit_.reset();
}

// The road to the stadium

void MenuPrepareMatch::StartEvent() {
    ShowSpinner("PREPARING...");
    StartMatch();
}

/// The fee is counted while the backend is asked.
void MenuPrepareMatch::StartFeeEvent() {
    const EventConfiguration& event = *GameProfile::Instance()->selectedEventConfiguration;
    const auto finished = visit_->Guarded([this] { OnPayFeeFinished(); });
    panelFeePrizeInfo->panelFeeInfo->Pay(event.Fee, menuHeader.Get(), finished, true, true);
    panelFeePrizeInfo->panelPrizeInfo->Pay(event.Prize, menuHeader.Get(), finished, false, false);
    // The request does not wait for the counting. If the answer takes 0.5 s and the fee 2 s,
    // OnMatchReady finds the payment still running and StartGame returns; OnPayFeeFinished then
    // calls it again.
    StartMatch();
}

void MenuPrepareMatch::StartMatch() {
    if (!PlaysOnline()) {
        // Nobody has to be asked, but for an event the running payment still holds StartGame back.
        matchReady = true;
        return StartGame();
    }
    // Guarded ties each answer to this visit, so one that arrives after the menu has closed does
    // nothing.
    const Owner& visit = *visit_;
    PlayerAccount::Instance()->StartMatch(
        0, visit.Guarded([this] { OnMatchReady(); }), visit.Guarded([this](int) {
            const bool event = GameProfile::Instance()->selectedEventConfiguration != nullptr;
            OnMatchRefused(event ? menuOnlineChallenges.Get() : nullptr);
        }),
        visit.Guarded([this](int) { OnMatchRefused(nullptr); }),
        visit.Guarded([this](const GameEnginePlayerAccountError&) { OnMatchFailed(); }));
}

void MenuPrepareMatch::OnMatchReady() {
    matchReady = true;
    StartGame();
}

/// Short of coins or energy: back where the match was chosen, or to `screen`.
void MenuPrepareMatch::OnMatchRefused(Menu* screen) {
    HideSpinner();
    // A null screen means one step back.
    screen ? menuManager->ShowMenu(screen) : menuManager->BackMenu();
}

/// The title screen logs in again.
void MenuPrepareMatch::OnMatchFailed() {
    HideSpinner();
    if (menuHeader) menuHeader->FadeInPanel(1);
    buttonPrev->GetNode().SetActive(true);
    // No match takes place, so the menu noted for its end must not linger.
    GameProfile::Instance()->returnToMenuAfterGame.clear();
    menuManager->ShowMenu(menuManager->menuMain.Get());
}

void MenuPrepareMatch::OnPayFeeFinished() {
    paymentInProgress = false;
    if (!IsOpen()) return;
    // The fee is counted but the answer is still due, so the wait is shown. If the answer is in,
    // StartGame sets its own text.
    if (!matchReady) ShowSpinner("PREPARING...");
    StartGame();
}

void MenuPrepareMatch::StartGame() {
    if (!matchReady || paymentInProgress || !IsOpen() || !visit_) return;
    const CoinMover* coins = panelFeePrizeInfo->panelFeeInfo->coinMover.Get();
    // StartGame calls itself again until the coins have landed: if they move for 0.5 s, it looks
    // at 0, 0.2 and 0.4 s and goes on at 0.6 s.
    if (coins && coins->IsActive()) {
        visit_->After(
            kCoinsLandingSeconds, [this] { StartGame(); }, TimeBase::Unscaled);
        return;
    }
    // Cleared so that a further call, as from a second pending retry, ends at the first test and
    // the stadium is loaded once.
    matchReady = false;
    ShowSpinner("LOADING...");
    GameProfile::Instance()->returnToMenuAfterGame = "MenuMatchResult";
    menuManager->StartGame(this, kStadium, false);
}

// Buttons

void MenuPrepareMatch::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    // Nothing is cancelled by hand here, since OnMenuClosing drops the visit.
    menuManager->BackMenu();
}

void MenuPrepareMatch::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuManager->menuGameMode.Get());
}

}  // namespace dravelin
