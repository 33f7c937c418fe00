/*
 * Shows one notification in a popup and carries out what it asks for when the player presses its
 * action. ShowNotification fills the widgets and marks the message read; PerformAction then picks
 * a branch by the action's name, closes the popup, leads to the shop, a login, a link or a video,
 * and marks the notification complete. Going back completes it too, but with a different flag,
 * except for rewards, which take the action's path. Widgets and menus that are not set are
 * skipped, so the remaining steps still run.
 */
#include "account/notifications/menu_notification_popup.h"

#include "account/login/menu_login_brenvoltix.h"
#include "account/player_account.h"
#include "data/items/item_definition.h"
#include "data/items/store.h"
#include "economy/ads/ads.h"
#include "economy/newsfeed/game_link.h"
#include "economy/shop/menu_shop.h"
#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "framework/developer/analytics.h"
#include "menus/header/menu_header.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/unicode.h"
#include "platform/math/random.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

constexpr int kAutoplayBackPercent = 2;

void SetShown(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetLabel(const Handle<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Gives the first picture of that name, or null if there is none, which callers take as a sign to
// fall back on another picture.
TextureRef MenuNotificationPopup::FindImage(const std::string& name) const {
    const auto found = std::ranges::find(images, name, &MenuTitleNewsImages::name);
    return found == images.end() ? nullptr : found->sprite;
}

void MenuNotificationPopup::ShowNotification(
    std::shared_ptr<GameEnginePlayerAccountNotification> shown) {
    notification = std::move(shown);
    // A null notification is stored, which turns the action off, but the widgets keep what they
    // showed before.
    if (!notification) return;
    const GameEnginePlayerAccountNotification& note = *notification;
    note.MarkRead();

    // The popup is reused, so the rows that an earlier notification may have switched on are
    // hidden first. For the same reason ShowOldPrice has to be called after this method, or its
    // price would vanish again.
    for (const Handle<Node>& row : {panelBundle, panelActionDesc, imageActionDescCoins,
                                    imageActionDescCash, imageActionDescStrikeThrough}) {
        SetShown(row, false);
    }
    SetLabel(labelTopHeader, note.TopHeader.empty() ? "NOTIFICATION" : note.TopHeader);
    SetLabel(labelHeader, note.Title);
    if (labelHeader) labelHeader->GetNode().SetActive(!note.Title.empty());
    SetLabel(labelDescription, note.Message);
    if (labelDescription) labelDescription->GetNode().SetActive(!note.Message.empty());
    SetLabel(labelAction, note.ActionLabel);

    if (image) {
        // Later sources win: the item's sprite, then the picture found by name, then the
        // notification's own texture. A name that is not found keeps the sprite, and with no
        // picture at all the image leaves the layout.
        TextureRef picture;
        if (note.ItemDefinition) picture = note.ItemDefinition->itemSprite;
        if (!note.Image.empty()) {
            if (TextureRef named = FindImage(note.Image)) picture = std::move(named);
        }
        if (note.texture) picture = note.texture;
        image->SetTexture(picture);
        image->GetNode().SetActive(picture != nullptr);
    }
    if (!note.Sound.empty()) {
        const auto found = std::ranges::find(sounds, note.Sound, &MenuTitleNewsSounds::name);
        if (found != sounds.end()) {
            GameEngineAudio::Instance()->PlayOneShot(found->audioClip, true, 1);
        }
    }
    SetShown(panelAction, !note.ActionLabel.empty());
    // A popup without an action keeps its way back, whatever the notification asks, so that it can
    // never hold the player.
    SetShown(panelBack, !note.HideBack || note.ActionLabel.empty());
}

void MenuNotificationPopup::ShowOldPrice(const std::string& price, const std::string& currency) {
    SetShown(panelActionDesc, true);
    SetLabel(labelActionDesc, price);
    // "CN" shows the coin icon and "CA" the cash icon. Any other currency shows neither, yet the
    // price is still struck through.
    SetShown(imageActionDescCoins, currency == "CN");
    SetShown(imageActionDescCash, currency == "CA");
    SetShown(imageActionDescStrikeThrough, true);
}

void MenuNotificationPopup::Pop(bool ignoreNotify) {
    // Closes the popup only while it is open, so a call after it has already been left does not
    // pop the menu below.
    if (menuManager && IsOpen()) menuManager->PopMenu(ignoreNotify);
}

void MenuNotificationPopup::Complete() const {
    if (notification) notification->MarkComplete(true);
}

void MenuNotificationPopup::PerformAction() {
    if (!notification) return;
    // A share of its own keeps the notification alive through the menu changes below, even if the
    // member is given another one meanwhile. The reference to the action's name depends on it as
    // well.
    const auto note = notification;
    // A reward is reported only when both its currency and its analytics name are given, and
    // before the action runs.
    if (!note->RewardCurrency.empty() && !note->AnalyticsName.empty()) {
        GameEngineAnalytics::Instance()->VirtualCurrencyChanged(
            note->RewardCurrencyValue, note->RewardCurrency, nullptr, NameOf(note->Type),
            note->AnalyticsName);
    }
    // Null when the manager is of another kind. The shop and login branches then still close the
    // popup and complete the notification, but open nothing.
    MenuManager* manager = dynamic_cast<MenuManager*>(menuManager.Get());
    const std::string& action = note->Action;
    // The popup goes first, then the shop is shown, and only then is its section chosen, so the
    // choice is made on a shop that is already open. The notification is completed even without a
    // shop.
    const auto showShop = [&](const auto& open) {
        Pop(true);
        if (MenuShop* shop = manager ? manager->menuItems.Get() : nullptr) {
            manager->ShowMenu(shop);
            open(*shop);
        }
        Complete();
    };
    if (action == "StoreCoin" || action == "StoreCash") {
        const std::string code = action == "StoreCoin" ? "CN" : "CA";
        showShop([&code](MenuShop& shop) { shop.ShowCurrency(code, std::nullopt); });
    } else if (action == "StoreItems") {
        showShop([](MenuShop& shop) { shop.ShowCategoryFor("CharacterPack"); });
    } else if (action == "OpenURL") {
        const std::string url = GameEngine::MakeAffiliateLink(note->ActionParam);
        // The manager is fetched before the popup closes, because the address dialog at the end
        // belongs to the screens and not to this popup.
        GameEngineMenuManager* menus = menuManager.Get();
        // Completed before the link is followed, so it counts as done whether or not the link
        // leads anywhere.
        Complete();
        // A way into the game goes where the hub's card of that name goes, as the news picture's
        // does, and leaves every pop-up behind; one that leads nowhere closes only this one.
        if (game_link::IsGameLink(url)) {
            if (!game_link::Open(url)) Pop(false);
            return;
        }
        // The address comes from the network: the browser service opens web pages only. Where
        // no browser opens, a dialog over the screen below gives the address instead.
        Pop(false);
        if (menus) OpenPageOrShowAddress(*menus, ToUpper(note->Title), url);
    } else if (action == "WatchVideo") {
        // Unlike the other branches, this one leaves the popup open and the notification
        // incomplete until the callback runs. The callback may come long after this method has
        // returned, so it holds its own share of the notification.
        GameEngineAds::Instance()->ShowRewardedVideo(*this, "Notification ", Guarded([this, note] {
            Pop(true);
            note->MarkComplete(true);
            const auto& item = note->StoreItem;
            // The item is claimed through a purchase only if it costs nothing and no reward item
            // is named. With a price of 0 the purchase starts; with a price of 50 nothing is
            // bought and the video merely completes the notification.
            if (note->RewardItem.empty() && item && item->prices.purchasePrice == 0) {
                ShowSpinner("PURCHASING...");
                // Both outcomes hide the spinner, since one that stayed after a failed purchase
                // would keep covering the screen.
                PlayerAccount::Instance()->PurchaseItem(
                    *item, Guarded([this](const auto&) { HideSpinner(); }),
                    Guarded([this](const auto&) { HideSpinner(); }));
            }
        }));
    } else if (action == "LoginUser") {
        // The popup is popped before the login is pushed, so going back from the login leads to
        // the screen below and not to this popup.
        Pop(true);
        if (MenuLoginBrenvoltix* login = manager ? manager->menuLoginBrenvoltix.Get() : nullptr) {
            manager->PushMenu(login);
        }
        Complete();
    } else if (action == "LinkToFacebook") {
        Pop(true);
        MenuLoginBrenvoltix* login = manager ? manager->menuLoginBrenvoltix.Get() : nullptr;
        if (login && GameEngine::RequireBuildConfiguration().isFacebookSDKSupported()) {
            MenuCallbacks hooks;
            // The Facebook login starts from the opened hook, so that it runs on a login menu that
            // is already up.
            hooks.onMenuOpened = [login] { login->OnLoginFacebook(); };
            manager->PushMenu(login, hooks);
        }
        Complete();
    } else {
        // Covers an empty name and any action not listed above: the press simply completes the
        // notification and closes the popup.
        Complete();
        Pop(false);
    }
}

void MenuNotificationPopup::OnActionClicked() {
    GameEngineAudio::Instance()->Click(false);
    PerformAction();
}

void MenuNotificationPopup::OnBackClicked() {
    if (!notification) return Pop(false);
    // Leaving a reward counts as accepting it. One without an action, for instance, reaches the
    // last branch of PerformAction, which completes it with true, while the way below passes
    // false.
    if (notification->Type == NotificationType::Reward) return PerformAction();
    // A message that stays listed is seen moving to the message centre, which shows the player
    // where to find it again.
    if (notification->CanShowInMessageCenter()) {
        if (MenuHeader* header = FindMenu<MenuHeader>()) header->AnimateAddMessageCenter();
    }
    GameEngineAudio::Instance()->Click(false);
    notification->MarkComplete(false);
    Pop(false);
}

void MenuNotificationPopup::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    // A draw of 0 or 1 goes back, so in automatic tests the popup stays up for a while and the
    // base class gets its turn first.
    if (Random().Range(0, 100) < kAutoplayBackPercent) OnBackClicked();
}

}  // namespace dravelin
