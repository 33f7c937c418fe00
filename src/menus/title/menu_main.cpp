/*
 * Runs the title screen's life cycle, its buttons and the version check that comes before the
 * login. Opening hides the buttons and may hand over to another screen after a match; otherwise
 * the screen subscribes to login results, compares versions and calls TryLogin. The later steps,
 * in menu_main_gate.cpp, end by calling UpdateButtons and ShowButtons. Closing cancels the
 * subscriptions, so that a late login result does not reach a screen that has gone.
 */
#include "menus/title/menu_main.h"

#include "account/player_account.h"
#include "data/items/item_definition.h"
#include "data/profile/game_profile.h"
#include "framework/audio/audio.h"
#include "framework/config/device.h"
#include "framework/config/patch.h"
#include "framework/core/game_engine.h"
#include "framework/developer/autoplay.h"
#include "framework/helpers/version.h"
#include "menus/title/activity_ticker.h"
#include "menus/title/background.h"
#include "online/network_manager.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/system/browser.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

constexpr std::string_view kMenuMusic = "music/Menu";
/// Long enough to answer a message or a call on the phone without losing a connection.
constexpr float kTitleBackgroundTimeOut = 60;

}  // namespace

// Hooks

void MenuMain::OnCreate() {
    GameEngine::Initialize();
    GameEnginePatch::Initialize();
    Menu::OnCreate();
    location = "MainMenu";
    // A reward set on this menu wins; the manager's is only a fallback.
    if (!rewardPlayedTutorial && menuManager)
        rewardPlayedTutorial = menuManager->rewardPlayedTutorial;

    GameEngineAudio& audio = *GameEngineAudio::Instance();
    // A clip that is already set stays, and the menu music is not loaded again.
    if (audio.audioSourceBackground && !audio.audioSourceBackground->Clip()) {
        audio.audioSourceBackground->SetClip(LoadAudioClip(kMenuMusic));
    }
    audio.PlayBackgroundMusic();
    if (audio.audioSourceBackground) audio.audioSourceBackground->volume = 1;

    if (background) {
        // The dimmed colour is set at once because the fade that follows starts from the current
        // colour.
        background->ShowBlurred(false);
        background->ShowMainMenu(true);
    }
    if (panelPrivacyPolicyHint) panelPrivacyPolicyHint->SetActive(false);
}

void MenuMain::OnMenuOpening() {
    ActivityTicker::InializeActivityTicker();
    NetworkManager::Instance()->SetBackgroundTimeOut(kTitleBackgroundTimeOut);
    // The buttons stay hidden until OnConsent shows them at the end of the gate.
    UpdateButtons(false);
    if (background) background->ShowInlay(true);
    Menu::OnMenuOpening();
    if (background) background->ShowMainMenu(true);
    // Comes last, since it may replace the animated background with an immediate one and switch
    // this node off.
    ReturnAfterMatch();
}

/// The match set-up names the screen that follows the match. That screen replaces this one inside
/// its opening, so that no login, version or policy step runs after a match.
bool MenuMain::ReturnAfterMatch() {
    std::string& returnTo = GameProfile::Instance()->returnToMenuAfterGame;
    if (returnTo.empty()) return false;
    // The name is taken out before the search, so it counts for one return only, even if no screen
    // matches it.
    const std::string wanted = std::exchange(returnTo, {});
    for (const Handle<Menu>& menu : backToMenus) {
        if (!menu || menu->GetNode().name != wanted) continue;
        // The next screen gets the picture at full brightness at once, without the fade begun in
        // OnMenuOpening.
        if (background) background->ShowMainMenu(false);
        menuManager->ShowMenu(menu.Get(), true);
        GetNode().SetActive(false);
        return true;
    }
    return false;
}

void MenuMain::OnMenuOpen() {
    Menu::OnMenuOpen();
    if (labelVersion) {
        labelVersion->SetText("Version " + GameEngine::RequireBuildConfiguration().gameVersion);
    }
    // The subscriptions must exist before OnMenuOpened starts the login, whose result arrives
    // through them. RemoveDelegates cancels them.
    subscriptions_.push_back(GameEnginePlayerAccount::onPlayerLoginWithResult().Subscribe(
        *this, [this](const GameEnginePlayerAccountLoginResult& result) {
            OnPlayerLoginWithResult(result);
        }));
    subscriptions_.push_back(GameEnginePlayerAccount::onReLoginRequired().Subscribe(
        *this, [this] { OnReLoginRequired(); }));
}

void MenuMain::OnMenuOpened() {
    Menu::OnMenuOpened();
    // This is a single slot and not a subscription, so RemoveDelegates has to empty it separately.
    PlayerAccount::Instance()->onLoginStatusCallback =
        Guarded([this](const std::string& status) { OnLoginStatusCallback(status); });

    const std::string& own = GameEngine::RequireBuildConfiguration().gameVersion;
    const std::string key =
        "Global/LatestVersion_" + GameEngineDevice::Instance()->platformReadableName;
    // Without an entry for this platform the own version is the default, which is not older than
    // itself, so the login goes ahead.
    const std::string latest = GameEnginePatch::Instance()->plist.getString(key, own);
    // With own version 1.4 and latest 1.5 the update dialog opens and no login is tried.
    if (IsOlderVersion(own, latest)) {
        ShowInvalidVersion(latest);
        return;
    }
    TryLogin();
}

void MenuMain::OnMenuClosing() {
    Menu::OnMenuClosing();
    if (background) background->ShowBlurred(true);
    RemoveDelegates();
}

void MenuMain::OnMenuClosed() {
    Menu::OnMenuClosed();
    if (background) {
        // Ends the dimming that OnMenuClosing began: the fade and its timer are cancelled and the
        // picture is hidden now.
        background->ShowBlurred(false);
        background->ShowInlay(false);
    }
}

void MenuMain::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    OnAutoPlayClicked();
}

// Buttons

void MenuMain::OnPlayClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuGameMode.Get(), true);
}

void MenuMain::OnSettingsClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuManager->menuOptions.Get(), true);
}

void MenuMain::OnMoreGamesClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (menuMoreGames) menuManager->PushMenu(menuMoreGames.Get());
}

void MenuMain::OnTutorialClicked() {
    GameEngineAudio::Instance()->Click(false);
    // The callbacks go before the tutorial starts, so that a login result cannot open a dialog
    // over it.
    RemoveDelegates();
    menuManager->StartTutorial("MenuGameMode");
}

void MenuMain::OnAutoPlayClicked() {
    // Goes on to the game modes only if autoplay could be switched on.
    if (Autoplay::Instance()->EnableAutoplay()) OnPlayClicked();
}

void MenuMain::OnPrivacyPolicyClicked() {
    GameEngineAudio::Instance()->Click(false);
    OpenPolicyPage();
}

void MenuMain::OnAskQuit() {
    GameEngineAudio::Instance()->Click(false);
    const std::string& appName = GameEngine::RequireBuildConfiguration().appName;
    Dialog& dialog = MakeDialog(dialogTemplate);
    dialog.labelHeader->SetText("EXIT");
    dialog.labelTitle->SetText("Exit " + appName + "?");
    dialog.labelText->SetText("Are you sure you want to close " + appName + "?");
    dialog.labelButtonLeft->SetText("QUIT");
    dialog.labelButtonRight->SetText("ABORT");
    dialog.onLeftButton = Guarded([this](Dialog& pressed) { OnQuit(pressed); });
    dialog.onRightButton = Guarded([this](Dialog& pressed) { OnQuitCancel(pressed); });
    // The focus starts on ABORT, so a hasty confirmation does not quit the game.
    dialog.initialSelectedObject = dialog.panelButtonRight;
    menuManager->PushMenu(&dialog);
}

void MenuMain::OnBackClicked() { GameEngineAudio::Instance()->Click(false); }

void MenuMain::OnQuit(Dialog&) { Engine::Current().RequestQuit(); }

void MenuMain::OnQuitCancel(Dialog&) {}

void MenuMain::OnDownloadNewVersion(Dialog&) {
    GameEngineAudio::Instance()->Click(false);
    // Over the dialog that asks for the update, which stays until the player has it.
    const std::string& store = GameEngine::RequireBuildConfiguration().appStoreURL;
    // Without a store address the button only clicks.
    if (!store.empty()) {
        OpenPageOrShowAddress(*menuManager, "STORE PAGE", GameEngine::MakeAffiliateLink(store));
    }
}

void MenuMain::OpenPolicyPage() {
    OpenPageOrShowAddress(*menuManager, "PRIVACY POLICY", privacyPolicyURL);
}

// Buttons shown

bool MenuMain::HasPlayedTutorial() const {
    // Without a reward to look up the tutorial counts as not played; UpdateButtons then depends on
    // GetForceFirstTutorial alone.
    return rewardPlayedTutorial && rewardPlayedTutorial->unlockedOrOfflineCacheUnlocked();
}

void MenuMain::UpdateButtons(bool show) {
    // All buttons are hidden first, so none remains from an earlier call with other conditions.
    for (const Handle<Button>& button : buttons) {
        if (button) button->GetNode().SetActive(false);
    }
    if (!show) return;
    const auto reveal = [](const Handle<Button>& button, bool shown = true) {
        if (button && shown) button->GetNode().SetActive(true);
    };
    // Either the full set of buttons is offered or, for a player who must begin with the tutorial,
    // that button alone.
    if (HasPlayedTutorial() || !GameProfile::Instance()->GetForceFirstTutorial()) {
        const bool television = GameEngineDevice::Instance()->IsAndroidTV();
        // Also only with the screen that it opens.
        reveal(buttonMoreGames, GameEngine::RequireBuildConfiguration().moreGamesSupported() &&
                                    !television && menuMoreGames);
        reveal(buttonAutoPlay, Autoplay::Instance()->canAutoplayBeEnabled);
        reveal(buttonPlay);
        reveal(buttonSettings);
    } else {
        reveal(buttonTutorial);
    }
    // The focus is chosen after the buttons have their final state, as a hidden one is no use to a
    // keyboard or controller.
    FocusInitialSelectable();
}

void MenuMain::ShowButtons() {
    if (!panelButtons) return;
    // The panel gets a CanvasGroup on the first call and keeps it for later ones, so one alpha
    // value fades all the buttons together.
    CanvasGroup* group = panelButtons->Get<CanvasGroup>();
    if (!group) group = &panelButtons->Add<CanvasGroup>();
    showButtons_.Cancel();
    showButtons_ = TweenValue<float>(*this, 0, 1,
                                     [group = Handle<CanvasGroup>(group)](float alpha) {
                                         if (group) group->alpha = alpha;
                                     },
                                     {.seconds = 0.3f, .timeBase = TimeBase::Unscaled});
}

// Runs both when the tutorial starts and when the menu closes; a second call finds the list empty
// and changes nothing.
void MenuMain::RemoveDelegates() {
    for (const Ticket& subscription : subscriptions_) subscription.Cancel();
    subscriptions_.clear();
    if (PlayerAccount* account = PlayerAccount::Instance()) account->onLoginStatusCallback = {};
}

// Versions

bool MenuMain::IsOlderVersion(const std::string& version, const std::string& than) {
    const std::optional<Version> own = Version::Parse(version);
    const std::optional<Version> other = Version::Parse(than);
    // Both texts must parse, so an empty or malformed one gives false, as do equal versions.
    return own && other && *own < *other;
}

std::string MenuMain::PolicyAcceptedKey(const std::string& version) {
    // Version "3" gives "PolicyAccepted_Version3". A new policy version therefore has a new key,
    // and the player is asked again.
    return "PolicyAccepted_Version" + version;
}

}  // namespace dravelin
