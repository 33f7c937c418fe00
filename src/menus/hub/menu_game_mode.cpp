/*
 * Runs the hub where the player picks a way to play. IntroduceScreens links the buttons to their
 * screens and sets menuMain, which the way back and the re-login use, so it has to come before the
 * hub opens. Opening picks the music and refreshes the buttons. The opened step then listens for
 * re-login events and, for a player who is logged in, grants the junior pass or turns
 * notifications on. Closing drops the subscription, and the close step tells the buttons.
 */
#include "menus/hub/menu_game_mode.h"

#include "account/player_account.h"
#include "data/items/item_definition.h"
#include "data/profile/game_profile.h"
#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "economy/rewards/menu_reward_popup.h"
#include "economy/shop/menu_shop.h"
#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/header/menu_header.h"
#include "menus/hub/menu_button_carousels.h"
#include "platform/audio/audio_source.h"
#include "platform/formats/log.h"
#include "platform/math/random.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/menu/menu_notifications_pacing.h"

namespace dravelin {
namespace {

constexpr const char* kOfflineText =
    "You are playing in Offline mode. Only Quick Game and Tutorial is available in this "
    "mode.\nBy going online you will be able to:\n\nPlay all seasons, leagues and cups\nEdit and "
    "manage your teams\nPlay daily events\nWin prize money to get new stuff\n\n and much more!";

PlayerAccount& Account() { return *PlayerAccount::Instance(); }

// Null both when no node has the name and when the node carries no Menu; IntroduceScreens then
// hides the button.
Menu* Named(const MenuManager& manager, std::string_view name) {
    const Node* node = MenuCanvas(manager).FindChild(name);
    return node ? node->Get<Menu>() : nullptr;
}

}  // namespace

void MenuGameMode::OnCreate() {
    Menu::OnCreate();
    location = "GameModeMenu";
    menuHeader = FindMenu<MenuHeader>();
    notificationsAllowed = NotificationType::Notification | NotificationType::Reward |
                           NotificationType::Offer | NotificationType::Wheel |
                           NotificationType::Challenge;
}

void MenuGameMode::IntroduceScreens(MenuManager& manager) {
    menuMain = manager.menuMain;
    for (const Handle<MenuButton>& button : menuButtons) {
        if (!button) continue;
        button->menuGameMode = this;
        Menu* screen = nullptr;
        // The button's concrete type decides the screen. Seasons, world cup and leagues share one.
        if (dynamic_cast<MenuButtonQuickGame*>(button.Get())) {
            screen = Named(manager, "MenuQuickGame");
        } else if (dynamic_cast<MenuButtonSeasons*>(button.Get()) ||
                   dynamic_cast<MenuButtonWorldCup*>(button.Get()) ||
                   dynamic_cast<MenuButtonLeagues*>(button.Get())) {
            screen = Named(manager, "MenuSeasonSelect");
        } else if (dynamic_cast<MenuButtonDailyGame*>(button.Get())) {
            screen = Named(manager, "MenuOnlineChallenges");
        } else if (dynamic_cast<MenuButtonOnline*>(button.Get())) {
            screen = Named(manager, "MenuOnlineTeamSelect");
        } else if (dynamic_cast<MenuButtonTeamEditor*>(button.Get())) {
            screen = manager.menuTeamEditor.Get();
        } else if (dynamic_cast<MenuButtonShop*>(button.Get())) {
            screen = manager.menuItems.Get();
        } else if (dynamic_cast<MenuButtonHallOfFame*>(button.Get())) {
            screen = manager.menuHallOfFame.Get();
        } else if (dynamic_cast<MenuButtonRanking*>(button.Get())) {
            screen = manager.menuLeaderboard.Get();
        } else {
            // The free coins and the tutorial act without a screen of their own.
            continue;
        }
        button->menuToOpen = screen;
        // Kept besides the hidden node, because UpdateButtons goes by this flag and skips the
        // button's OnUpdate.
        button->screenMissing = !screen;
        if (!screen) button->GetNode().SetActive(false);
    }
}

// Hooks

void MenuGameMode::OnMenuOpen() {
    Menu::OnMenuOpen();
    isOpened = false;
    GameProfile::Instance()->returnToMenuAfterGame.clear();
    GameEngineAudio& audio = *GameEngineAudio::Instance();
    // The clip is set and started just when it differs, so that music already on the standard clip
    // plays on without a restart.
    if (AudioSource* music = audio.audioSourceBackground.Get();
        music && audioClipStandard && music->Clip() != audioClipStandard) {
        music->SetClip(audioClipStandard);
        audio.PlayBackgroundMusic();
    }
    UpdateButtons();
    if (!Account().IsUserLoggedIn()) ShowNotice(kOfflineHeader, kOfflineText, "PLAY OFFLINE");
}

void MenuGameMode::OnMenuOpened() {
    Menu::OnMenuOpened();
    isOpened = true;
    relogin_.Cancel();
    relogin_ = PlayerAccount::onReLoginRequired().Subscribe(*this, [this] { OnReLoginRequired(); });

    PlayerAccount& account = Account();
    // A stale login comes before everything else: the return leaves out the pass, the
    // notifications and the rating request for this opening.
    if (account.IsReLoginRequired(false, false)) {
        account.Relogin(*menuManager, menuMain.Get());
        return;
    }
    if (account.IsUserLoggedIn()) {
        const GameEngineItemDefinition* played = menuManager->rewardPlayedTutorial;
        // The pass is due when the tutorial's item is unlocked and the pass is not. Before the
        // tutorial is done, the other branch enables notifications, yet NotificationCanShow still
        // turns them down for lack of the pass.
        if (played && played->unlocked() && !HasJuniorPass()) {
            GrantJuniorPass();
        } else {
            SetNotificationsEnabled(true);
        }
    }
    GameEngine::Instance()->AskToRateApp(false);
}

// A pass that isn't set up counts as owned. GrantJuniorPass relies on this, as it dereferences the
// item, and NotificationCanShow would otherwise refuse for as long as the player is logged in.
bool MenuGameMode::HasJuniorPass() const {
    const GameEngineItemDefinition* pass = menuManager->rewardTrainingTeams;
    return !pass || pass->unlocked();
}

void MenuGameMode::GrantJuniorPass() {
    GameEngineItemDefinition& pass = *menuManager->rewardTrainingTeams;
    Account().GrantItem(pass, {}, {});
    // Off even when there is no popup to show. A later OnMenuOpened that finds the pass unlocked
    // turns them on again.
    SetNotificationsEnabled(false);
    MenuRewardPopup* popup = menuManager->menuRewardPopup.Get();
    if (!popup) return;
    // It comes whatever else is due, and the others wait for it.
    PopupPacing::Get().Count("JuniorPass");
    menuManager->PushMenu(popup);
    popup->SetTitle("You got the Pass for the Junior Teams");
    popup->SetDescription("So, let's play soccer!");
    popup->enableAnimation = false;
    popup->ShowPurchasedItem(pass);
}

void MenuGameMode::OnReLoginRequired() {
    // An event that comes while another menu is current is dropped here; OnMenuOpened asks the
    // account again the next time it runs.
    if (!isOpened || menuManager->CurrentMenu != this || !Account().IsUserLoggedIn()) return;
    Account().Relogin(*menuManager, menuMain.Get());
}

void MenuGameMode::OnMenuClosing() {
    Menu::OnMenuClosing();
    // The subscription ends here, ahead of OnMenuClose clearing isOpened, so that no event starts
    // a re-login while the hub is on its way out.
    RemoveCallbacks();
}

void MenuGameMode::RemoveCallbacks() {
    CancelCalls();
    relogin_.Cancel();
}

void MenuGameMode::OnMenuClose() {
    isOpened = false;
    Menu::OnMenuClose();
    for (const Handle<MenuButton>& button : menuButtons) {
        if (button) button->OnClose();
    }
}

void MenuGameMode::UpdateButtons() {
    for (const Handle<MenuButton>& button : menuButtons) {
        if (button && !button->screenMissing) button->OnUpdate();
    }
}

bool MenuGameMode::NotificationCanShow(NotificationType type) {
    // Holds back all types until the pass is there, so that nothing gets in ahead of it. Offline
    // the pass can't be granted, so the base class decides alone.
    if (Account().IsUserLoggedIn() && !HasJuniorPass()) return false;
    return Menu::NotificationCanShow(type);
}

void MenuGameMode::OnNetworkRoomJoined() { LogInfo("MenuGameMode::OnNetworkRoomJoined"); }

// Buttons

void MenuGameMode::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuMain.Get(), true);
}

void MenuGameMode::OnHomeClicked() { OnBackClicked(); }

void MenuGameMode::OnOptionsClicked() { GameEngineAudio::Instance()->Click(false); }

Dialog& MenuGameMode::ShowNotice(std::string header, std::string title, std::string button) {
    // A hub without a template of its own falls back to the standard dialog.
    Dialog& dialog = Dialog::Create(dialogTemplate ? dialogTemplate : Template(BuildDialog));
    dialog.labelHeader->SetText(std::move(header));
    dialog.labelTitle->SetText(std::move(title));
    // Empty strings and an empty callback blank the parts that a notice with one button doesn't
    // use.
    dialog.labelText->SetText({});
    dialog.labelButtonLeft->SetText(std::move(button));
    dialog.labelButtonRight->SetText({});
    dialog.onRightButton = {};
    dialog.onCloseIsLeft = true;
    dialog.initialSelectedObject = dialog.panelButtonLeft;
    menuManager->PushMenu(&dialog);
    return dialog;
}

// The automatic test mode

void MenuGameMode::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    RandomGenerator& random = Random();
    // One value in 100 lets the call act. Of those calls, the values 95 to 99, or 5 in 100, go
    // back to the title screen.
    if (random.Range(0, 100) != 1) return;
    if (random.Range(0, 100) > 94) return OnBackClicked();
    std::vector<MenuButton*> weighted;
    for (const Handle<MenuButton>& button : menuButtons) {
        if (!button || !button->isEnabled || !button->GetNode().IsActive()) continue;
        if (dynamic_cast<MenuButtonFreeCoins*>(button.Get())) continue;
        // A button enters the list once per unit of its weight: weights of 30 and 10 make 40
        // entries, so the first is drawn 3 times in 4. A weight of 0 keeps a button out.
        for (int i = 0; i < button->autoPlayWeight; ++i) weighted.push_back(button.Get());
    }
    if (weighted.empty()) return;
    // The upper end is not drawn itself, so the index stays below the size; an empty list has
    // already returned.
    weighted[static_cast<std::size_t>(random.Range(0, static_cast<int>(weighted.size())))]
        ->TryAutoplay();
}

}  // namespace dravelin
