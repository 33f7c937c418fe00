/*
 * Drives the shop node of a free offer. `SetStoreItem` picks, from the item's kind, the device and
 * the build, the one button to show, and hides the whole node where the offer cannot be had. A tap
 * enters `OnButtonClicked`, which finds the kind again from the button that is visible, so
 * visibility is the state that links the two. Most kinds end in `Grant`, which hands the item over
 * through the player's account; a recharging gift goes through `PurchaseItem` instead. Both
 * answers arrive later by callback. `storeItem` must be set before a handler runs, because the
 * handlers read `Definition()` without a check.
 */
#include "economy/shop/shop_item_offer.h"

#include "account/login/menu_login_brenvoltix.h"
#include "account/player_account.h"
#include "economy/ads/ads.h"
#include "framework/audio/audio.h"
#include "framework/config/device.h"
#include "framework/core/game_engine.h"
#include "framework/developer/analytics.h"
#include "framework/helpers/clock_text.h"
#include "framework/helpers/numbers.h"
#include "platform/canvas/controls/button.h"
#include "platform/formats/unicode.h"
#include "platform/system/browser.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/menu/menu.h"
#include "ui/menu/menu_manager.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {
namespace {

constexpr float kRechargeUpdateSeconds = 0.5f;
/// Long enough for the browser or the rating to have taken over.
constexpr float kRefreshAfterVisitSeconds = 3;
/// What the offer wall says it may bring.
constexpr int kOfferwallMost = 100000;
/// The catalog's key for the address of the maker's page that a like or a follow opens.
constexpr std::string_view kPageKey = "PageURL";

// A button that the template lacks is skipped. An empty hint leaves the button's hint as it was,
// so only kinds that pass a text change it.
void Show(const Handle<GameEngineShopItemPurchasableButton>& button, const std::string& hint = {}) {
    if (!button) return;
    button->SetShown(true);
    if (!hint.empty()) button->ShowHint(hint);
}

}  // namespace

// Zero means ready and a negative count means that no wait would help, so both are answered before
// the clock text: -1 gives "NOT AVAILABLE", 0 gives "COLLECT", and 90 gives "NEXT IN" over the
// clock.
std::string GameEngineShopItemOffer::RechargeHint(int availableInSeconds) {
    if (availableInSeconds == 0) return "COLLECT";
    if (availableInSeconds < 0) return "NOT AVAILABLE";
    return "NEXT IN\n" + ClockText(std::chrono::seconds(availableInSeconds));
}

// The item must come with a definition, which is dereferenced right after the base has stored it.
// The method may run again on the same node, so it resets what an earlier item left behind: the
// timer, the visible button and the disabled state.
void GameEngineShopItemOffer::SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) {
    GameEngineShopItem::SetStoreItem(std::move(item));
    // The running timer reads whatever item the node holds now. Left alive, it would go on
    // switching `buttonAction` by the recharge time of an item of another kind.
    rechargeUpdates_.Cancel();
    const GameEngineItemDefinition& definition = *Definition();
    const ItemType kind = definition.itemType;
    const bool television = GameEngineDevice::Instance()->IsAndroidTV();
    const GameEngineBuildConfiguration* build = GameEngine::buildConfiguration();
    // Without a build configuration both flags are false, which hides the likes, the follows and
    // the account link.
    const bool browser = build && build->isWebBrowserSupported();
    const bool socialNetwork = build && build->isFacebookSDKSupported();

    // An offer that the catalog has not described yet has nothing to give. A like or a follow pays
    // for a visit to the maker's pages on the social networks, which a build without the social
    // network does not offer.
    bool shown = definition.configurationReceived;
    if ((kind == ItemType::FacebookLike || kind == ItemType::TwitterLike) &&
        !(browser && socialNetwork)) {
        shown = false;
    }
    if ((kind == ItemType::VideoWatch || kind == ItemType::RateApp) && television) shown = false;
    // `OnButtonClicked` takes the first visible button, so one left over from an earlier kind
    // could answer the tap. Only buttons entered in `buttons` are cleared here.
    for (const auto& button : buttons) {
        if (button) button->SetShown(false);
    }
    // A gift that was still recharging may have switched the button off.
    if (buttonAction) buttonAction->SetInteractable(true);
    if (!definition.IsAvailable()) shown = false;

    switch (kind) {
        case ItemType::OfferWall:
            if (television) shown = false;
            Show(buttonOfferwall);
            break;
        case ItemType::VideoWatch: Show(buttonVideo); break;
        case ItemType::FacebookLike: Show(buttonLikeFacebook); break;
        case ItemType::FacebookAccount:
            // Leaves before `Show`, so neither the node nor its button appears.
            if (!socialNetwork) {
                shown = false;
                break;
            }
            // The hint tells what the tap will do: "GET" collects at once, "LOGIN" opens the login
            // menu first, as `OnFacebookLink` decides by the same test.
            Show(buttonLinkFacebook,
                 PlayerAccount::Instance()->userProfile.IsFacebookAccount() ? "GET" : "LOGIN");
            break;
        case ItemType::TwitterLike: Show(buttonTwitter); break;
        case ItemType::RateApp: Show(buttonRate); break;
        case ItemType::RechargeGrantable:
            // Overrides the checks above: a gift stays in the list while it recharges, and its
            // hint tells the wait.
            shown = true;
            Show(buttonGrantable);
            UpdateRechargeGrantable();
            // The call before this one fills the hint at once, since the timer first fires after
            // half a second. Unscaled time keeps the countdown independent of the game's own time
            // scale.
            rechargeUpdates_ = Every(
                kRechargeUpdateSeconds, kRechargeUpdateSeconds,
                [this] { UpdateRechargeGrantable(); }, TimeBase::Unscaled);
            break;
        default: break;
    }
    GetNode().SetActive(shown);

    if (price) {
        const bool currencies = !definition.bundledVirtualCurrencies.empty();
        price->GetNode().SetActive(currencies);
        if (currencies) price->SetVirtualCurrency(definition.bundledVirtualCurrencies);
        // Replaces the amount that `SetVirtualCurrency` has just set, so it has to come after it.
        if (currencies && kind == ItemType::OfferWall) {
            price->labelValue->SetText("up to " + GroupedByThousands(kOfferwallMost));
        }
    }
    // Comes last, when the node's visibility and the button's interactability are settled.
    UpdateFocusable();
}

void GameEngineShopItemOffer::UpdateRechargeGrantable() {
    const int wait = Definition()->availableInSeconds();
    if (buttonGrantable) buttonGrantable->ShowHint(RechargeHint(wait));
    // Until the gift is back, the button shows that it has nothing to give.
    if (buttonAction) buttonAction->SetInteractable(wait == 0);
}

bool GameEngineShopItemOffer::IsShown(
    const Handle<GameEngineShopItemPurchasableButton>& button) const {
    return button && button->IsShown();
}

// The order matters only if several buttons are visible. A tap on a gift that is still recharging
// does nothing.
void GameEngineShopItemOffer::OnButtonClicked() {
    if (IsShown(buttonVideo)) return OnWatchVideo();
    if (IsShown(buttonOfferwall)) return OnOfferwall();
    if (IsShown(buttonLikeFacebook)) return OnFacebookLike();
    if (IsShown(buttonTwitter)) return OnTwitterLike();
    if (IsShown(buttonRate)) return OnRateApp();
    if (IsShown(buttonLinkFacebook)) return OnFacebookLink();
    if (IsShown(buttonGrantable) && Definition()->availableInSeconds() == 0) OnGrantableItem();
}

void GameEngineShopItemOffer::OnWatchVideo() {
    GameEngineAudio::Instance()->Click(false);
    Menu* host = HostingMenu();
    if (!host) return;
    // The reward hangs on the callback alone: nothing is granted here, and without a hosting menu
    // no video starts.
    GameEngineAds::Instance()->ShowRewardedVideo(*host, "Shop",
                                                 Guarded([this] { OnVideoWatched(); }));
}

void GameEngineShopItemOffer::OnVideoWatched() { Grant(); }

void GameEngineShopItemOffer::OnOfferwall() { GameEngineAudio::Instance()->Click(false); }

// Refreshes in unscaled time, so the wait does not depend on the game's time scale.
void GameEngineShopItemOffer::UpdateAllItemsLater() {
    After(
        kRefreshAfterVisitSeconds, [this] { UpdateAllItems(); }, TimeBase::Unscaled);
}

void GameEngineShopItemOffer::OpenMakersPage() const {
    // The browser turns down an address that is not for the web. Where none opens, a dialog
    // named after the offer gives the address, so that the visit paid for can still be made.
    const std::string page = StoreText(kPageKey);
    if (page.empty()) return;
    if (GameEngineMenuManager* menus = GameEngineMenuManager::menuManager()) {
        OpenPageOrShowAddress(*menus, ToUpper(Definition()->itemName), page);
    } else {
        Engine::Get<Browser>().Open(page);
    }
}

void GameEngineShopItemOffer::OnFacebookLike() {
    GameEngineAudio::Instance()->Click(false);
    Grant();
    OpenMakersPage();
    UpdateAllItemsLater();
}

void GameEngineShopItemOffer::OnTwitterLike() {
    GameEngineAudio::Instance()->Click(false);
    Grant();
    OpenMakersPage();
    UpdateAllItemsLater();
}

void GameEngineShopItemOffer::OnRateApp() {
    GameEngineAudio::Instance()->Click(false);
    Grant();
    GameEngine::Instance()->AskToRateApp(true);
    UpdateAllItemsLater();
}

// An account that is already linked collects the item. Otherwise this tap only leads to the login,
// and the item takes a second tap, once the refreshed button says "GET".
void GameEngineShopItemOffer::OnFacebookLink() {
    if (PlayerAccount::Instance()->userProfile.IsFacebookAccount()) {
        GameEngineAudio::Instance()->Click(false);
        Grant();
        UpdateAllItems();
        return;
    }
    GameEngineMenuManager* manager = GameEngineMenuManager::menuManager();
    if (!manager || !manager->menuLoginBrenvoltix) return;
    MenuLoginBrenvoltix* login = manager->menuLoginBrenvoltix.Get();
    MenuCallbacks hooks;
    // The login starts only when its menu is open. Closing the menu refreshes the list whether or
    // not the login succeeded.
    hooks.onMenuOpened = [login] { login->OnLoginFacebook(); };
    hooks.onMenuClosed = Guarded([this] { UpdateAllItems(); });
    manager->PushMenu(login, hooks);
}

void GameEngineShopItemOffer::OnGrantableItem() {
    GameEngineAudio::Instance()->Click(false);
    // Asked again here because the method can be called without passing through `OnButtonClicked`.
    if (Definition()->availableInSeconds() != 0) return;
    Menu* host = HostingMenu();
    if (host) host->ShowPurchasingSpinner("PROCESSING...");
    PlayerAccount::Instance()->PurchaseItem(
        *storeItem, Guarded([this](const GameEnginePurchaseItemResult&) {
            // Success refreshes the list, drops the spinner and then reports to the host. Failure
            // does the first two in the other order and reports nothing. The hosting menu is
            // looked up anew, as the answer comes later.
            UpdateAllItems();
            if (Menu* menu = HostingMenu()) menu->HideSpinner();
            if (shopInterface) shopInterface->ShopItemInterfaceOnItemPurchased(*this);
        }),
        Guarded([this](const GameEnginePlayerAccountErrorPurchase&) {
            if (Menu* menu = HostingMenu()) menu->HideSpinner();
            UpdateAllItems();
        }));
}

// Reports each bundled currency to analytics, then asks the account for the item. The report is
// made before the answer is known. The list is not refreshed here; callers that need it do so
// themselves.
void GameEngineShopItemOffer::Grant() {
    const GameEngineItemDefinition& item = *Definition();
    for (const auto& [code, amount] : item.bundledVirtualCurrencies) {
        // Amounts beyond the range of `int` are clamped to its limits instead of wrapping round.
        GameEngineAnalytics::Instance()->VirtualCurrencyChanged(SaturatedInt(amount), code, &item,
                                                                "FreeOffer", item.itemID);
    }
    Menu* host = HostingMenu();
    // This spinner has no timeout, so both callbacks below have to hide it.
    if (host) host->ShowSpinner(std::nullopt, Menu::kNoTimeout);
    PlayerAccount::Instance()->GrantItem(
        *Definition(), Guarded([this](const GameEnginePlayerAccountGrantItemResult&) {
            if (Menu* menu = HostingMenu()) menu->HideSpinner();
            if (shopInterface) shopInterface->ShopItemInterfaceOnItemPurchased(*this);
        }),
        Guarded([this](const GameEnginePlayerAccountErrorExecuteServerScript&) {
            if (Menu* menu = HostingMenu()) menu->HideSpinner();
        }));
}

}  // namespace dravelin
