/*
 * Runs the hub's buttons: what a click does, and whether the button is usable, greyed out or
 * hidden. When the hub opens, OnUpdate refreshes the badge, the sliding text and the lock, and
 * subclasses add their own state around the base call. The play modes store their choice in the
 * shared GameProfile before the base click shows the screen. The free coins button pays out only
 * from the callback it hands to the video ad.
 */
#include "menus/hub/menu_button.h"

#include <fmt/format.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "economy/ads/ads.h"
#include "economy/coins/coin_mover.h"
#include "economy/shop/menu_shop.h"
#include "framework/audio/audio.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/hub/game_mode_badge.h"
#include "menus/hub/menu_game_mode.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// The cast is unchecked, so the registered manager has to be a MenuManager. Null stays null, which
// is why callers test the result.
MenuManager* Manager() { return static_cast<MenuManager*>(GameEngineMenuManager::menuManager()); }

}  // namespace

// The base

bool MenuButton::LoggedIn() { return PlayerAccount::Instance()->IsUserLoggedIn(); }

void MenuButton::OnFirstFrame() {
    gameProfile = GameProfile::Instance();
    // Only a button found here is subscribed; one that was set beforehand is left alone. The call
    // in the handler is virtual, so a click reaches the subclass's OnClicked.
    if (!button) {
        button = GetNode().Get<Button>();
        if (button) button->onClick.Subscribe(*this, [this] { OnClicked(); });
    }
    if (!canvasGroup) canvasGroup = GetNode().Get<CanvasGroup>();
}

void MenuButton::SelectGameMode(GameMode mode) const {
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedGameModeDefinition = profile.GetGameModeDefinition(mode);
}

void MenuButton::OnClicked() {
    // Without a screen this returns before the click sound, so subclasses that act otherwise play
    // the sound themselves.
    if (!menuToOpen) return;
    GameEngineAudio::Instance()->Click(false);
    if (MenuManager* manager = Manager()) manager->ShowMenu(menuToOpen.Get(), true);
}

void MenuButton::UpdateSlidingText() {
    if (labelSlidingText) {
        labelSlidingText->SetText(LoggedIn() ? slidingTextOnline : slidingTextOffline);
    }
}

void MenuButton::OnUpdate() {
    if (promotionBadge) promotionBadge->Configure();
    UpdateSlidingText();
    if (LoggedIn() || !lockIfOffline) {
        EnableItem();
    } else {
        DisableItem();
    }
}

void MenuButton::DisableItem() {
    // Hiding wins over greying out, but needs a canvas group; without one, a button with both
    // flags is greyed out instead. With neither flag the node stays as visible as it was, and only
    // disablePanel and isEnabled change.
    if (hideIfLocked && canvasGroup) {
        GetNode().SetActive(false);
        // Puts the group back to normal while the node is hidden, so no greyed state from earlier
        // remains when it is shown again.
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
    } else if (disableIfLocked) {
        if (panelOffline) panelOffline->SetActive(true);
        if (canvasGroup) canvasGroup->interactable = false;
        GetNode().SetActive(true);
    }
    if (disablePanel) disablePanel->SetActive(false);
    isEnabled = false;
}

void MenuButton::EnableItem() {
    // Only buttons that locking can hide or grey out are switched on here. A button with neither
    // flag that was hidden for another reason stays hidden.
    if (hideIfLocked || disableIfLocked) {
        GetNode().SetActive(true);
        if (canvasGroup) {
            canvasGroup->alpha = 1;
            canvasGroup->interactable = true;
        }
    }
    if (panelOffline) panelOffline->SetActive(false);
    if (disablePanel) disablePanel->SetActive(true);
    isEnabled = true;
}

bool MenuButton::TryAutoplay() {
    // Both tests are needed, since isEnabled can be true on a node that is hidden. The answer says
    // that OnClicked ran, not that a screen opened.
    if (!isEnabled || !GetNode().IsActive()) return false;
    OnClicked();
    return true;
}

// The ways to play

void MenuButtonQuickGame::OnClicked() {
    SelectGameMode(GameMode::QuickGame);
    MenuButton::OnClicked();
}

void MenuButtonSeasons::OnClicked() {
    SelectGameMode(GameMode::Season);
    MenuButton::OnClicked();
}

void MenuButtonWorldCup::OnClicked() {
    SelectGameMode(GameMode::Worldcup);
    MenuButton::OnClicked();
}

int MenuButtonOnline::lockRank() const {
    const auto& configuration = PlayerAccount::Instance()->titleData.GameConfiguration;
    // Without a configuration the lock rank is 0, so a player of rank 0 or more is let in.
    return configuration ? configuration->BattleLockRank : 0;
}

bool MenuButtonOnline::IsRankLocked() const {
    // The lock rank itself is enough: with a lock rank of 5, rank 4 is locked and rank 5 plays.
    return PlayerAccount::Instance()->userProfile.rank() < lockRank();
}

void MenuButtonOnline::OnClicked() {
    if (!IsRankLocked()) {
        // Chosen only once the rank is high enough, so a refused click leaves the earlier game
        // mode selected.
        SelectGameMode(GameMode::Online);
        return MenuButton::OnClicked();
    }
    GameEngineAudio::Instance()->Click(false);
    if (!menuGameMode) return;
    menuGameMode->ShowNotice(
        "ONLINE BATTLE MODE",
        fmt::format("You need at least Rank {}\nto play Online Battle Mode", lockRank()), "OK");
}

void MenuButtonTeamEditor::OnClicked() {
    MenuButton::OnClicked();
    // The cast gives null for a missing screen or one of another type, and then no tab is chosen.
    if (auto* editor = dynamic_cast<MenuTeamEditor*>(menuToOpen.Get())) {
        editor->ShowTab(MenuTeamEditor::Tab::ChangePlayers);
    }
}

void MenuButtonShop::OnClicked() {
    MenuButton::OnClicked();
    if (auto* shop = dynamic_cast<MenuShop*>(menuToOpen.Get()))
        shop->ShowCategoryFor("CharacterPack");
}

void MenuButtonShop::OnUpdate() {
    const bool available =
        LoggedIn() && PlayerAccount::Instance()->CanPurchaseAnyItemWithCashVirtualCurrency({});
    // Has to precede the base update, which copies this text into the label; the panel below then
    // goes by what the label says.
    if (available) slidingTextOnline = kNewStuff;
    MenuButton::OnUpdate();
    if (imageAvailable) imageAvailable->SetActive(available);
    if (panelSlidingText && labelSlidingText) {
        panelSlidingText->SetActive(!labelSlidingText->GetText().empty());
    }
}

// Free coins for a video

std::string MenuButtonFreeCoins::Caption() {
    const PlayerAccount& account = *PlayerAccount::Instance();
    const VideoReward* reward = account.GetVideoReward();
    if (!reward) return {};
    // The reward's own text comes first, then the first "CN" amount in its item, then a general
    // line. An item with 500 of "CN" and no text gives "WATCH A SHORT VIDEO AND GET" over "500
    // COINS".
    if (!reward->Text.empty()) return reward->Text;
    if (const GameEngineItemDefinition* item = account.GetReward(reward->Reward)) {
        for (const CurrencyAmount& currency : item->bundledVirtualCurrencies) {
            if (currency.code == "CN") {
                return fmt::format("WATCH A SHORT VIDEO AND GET\n{} COINS", currency.amount);
            }
        }
    }
    return "WATCH A SHORT VIDEO FOR FREE COINS";
}

void MenuButtonFreeCoins::OnUpdate() {
    if (coinMover) coinMover->Reset();
    MenuButton::OnUpdate();
    // Follows the base update, which enables the button offline unless lockIfOffline is set; this
    // one needs an account either way.
    if (!LoggedIn()) DisableItem();
    if (const std::string caption = Caption(); labelTitleSub && !caption.empty()) {
        labelTitleSub->SetText(caption);
    }
}

void MenuButtonFreeCoins::OnClicked() {
    MenuButton::OnClicked();
    GameEngineAudio::Instance()->Click(false);
    if (!menuGameMode) return;
    GameEngineAds::Instance()->ShowRewardedVideo(*menuGameMode, "FreeCoins",
                                                 Guarded([this] { OnVideoWatched(); }));
}

void MenuButtonFreeCoins::OnVideoWatched() {
    PlayerAccount& account = *PlayerAccount::Instance();
    const VideoReward* reward = account.GetVideoReward();
    // The reward is looked up again now rather than kept from the click. If it or its item is
    // gone, nothing is granted and no coins fly.
    GameEngineItemDefinition* item = reward ? account.GetReward(reward->Reward) : nullptr;
    if (!item) return;
    account.GrantItem(*item, {}, {});
    if (coinMover) {
        // The number of flying coins is fixed and does not follow the amount granted.
        coinMover->count = 20;
        coinMover->Spawn();
    }
}

void MenuButtonFreeCoins::OnClose() {
    if (coinMover) coinMover->Reset();
}

// The tutorial

void MenuButtonTutorial::OnClicked() {
    MenuButton::OnClicked();
    GameEngineAudio::Instance()->Click(false);
    if (menuGameMode) menuGameMode->RemoveCallbacks();
    MenuManager* manager = Manager();
    if (!manager) return;
    const GameEngineMenu* current = manager->CurrentMenu.Get();
    // Passes on the node name of the current screen, or "MenuGameMode" when there is none.
    manager->StartTutorial(current ? current->GetNode().name : "MenuGameMode");
}

}  // namespace dravelin
