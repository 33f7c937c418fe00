/*
 * Runs the header that several screens can share: name, balances, rank, badges, tournament
 * countdown and offer button. Account events and two timers drive it; the timers run from the
 * opening of a host screen until it closes with no other open screen using the header. Nearly
 * everything is read afresh from the player account and the menu manager, and buttons whose target
 * menu is absent get hidden. Visibility of the panel as a whole is separate: the show, hide and
 * fade methods set a target alpha, and the frame update moves towards it.
 */
#include "menus/header/menu_header.h"

#include <fmt/format.h>

#include "account/notifications/menu_message_center.h"
#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "economy/ads/ads.h"
#include "economy/offers/menu_offer_popup.h"
#include "economy/offers/offer_item.h"
#include "economy/shop/menu_shop.h"
#include "framework/audio/audio.h"
#include "framework/config/app_config.h"
#include "framework/core/game_engine.h"
#include "framework/helpers/clock_text.h"
#include "framework/helpers/numbers.h"
#include "menus/widgets/rank_status.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/layout/layout.h"
#include "platform/math/random.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/theme/controls.h"

namespace dravelin {
namespace {

constexpr const char* kCoinOfferItems[] = {"FanGift"};
constexpr const char* kFreeCoinsVideoItem = "FreeCoinsVideo";
constexpr float kFadeSpeed = 4;

PlayerAccount& Account() { return *PlayerAccount::Instance(); }
bool LoggedIn() { return Account().IsUserLoggedIn(); }

MenuManager* Manager() { return static_cast<MenuManager*>(GameEngineMenuManager::menuManager()); }

// Lets callers pass parts that a given header lacks: an empty handle is skipped. A node is
// switched directly, a control through the node it sits on.
template <class T>
void SetShown(const Handle<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Node>) {
        part->SetActive(shown);
    } else {
        part->GetNode().SetActive(shown);
    }
}

}  // namespace

// Texts

std::string MenuHeader::FormatResetTime(std::chrono::seconds left) {
    const DaysAndClockText span = DaysAndClock(left);
    // With two days and some hours left the text is "2d," followed by the clock; under one day it
    // is the clock alone.
    if (span.days >= 1) return fmt::format("{}d,{}", span.days, span.clock);
    return span.clock;
}

// Creation

void MenuHeader::OnCreate() {
    GameEngine::Initialize();
    const Items& items = *Items::Instance();
    // A list that is already filled is kept as it is. Otherwise the default ids are looked up, and
    // those the registry doesn't know are left out.
    if (itemsCoinOffers.empty()) {
        for (const char* id : kCoinOfferItems) {
            if (GameEngineItemDefinition* item = items.GetItemDefinitionByID(id)) {
                itemsCoinOffers.push_back(item);
            }
        }
    }
    if (!rewardPlayedTutorial)
        rewardPlayedTutorial = items.GetItemDefinitionByID("RewardPlayedTutorial");
    if (!itemFreeCoinsVideo) itemFreeCoinsVideo = items.GetItemDefinitionByID(kFreeCoinsVideoItem);

    GameEngineAppConfig::appConfigDownloadedEvent().Subscribe(*this,
                                                              [this] { OnAppConfigDownloaded(); });
    // Four kinds of account change share one handler, so it has to cope with being run for a mere
    // change of balance as well as for a login.
    for (Event<>* event :
         {&PlayerAccount::onPlayerLogin(), &PlayerAccount::onAccountInfoUpdated(),
          &PlayerAccount::onVirtualCurrencyChanged(), &PlayerAccount::onInventoryUpdated()}) {
        event->Subscribe(*this, [this] { OnPlayerLogin(); });
    }
    PlayerAccount::onOfferChanged().Subscribe(
        *this, [this](GameEngineOfferItem* offer) { OnOfferChanged(offer); });
    PlayerAccount::onPredefinedOfferChanged().Subscribe(
        *this, [this](int index) { OnPredefinedOfferChanged(index); });

    SetShown(buttonLeaderboards, false);
    SetShown(buttonOffer, false);
    UpdateAvailability();
    // Comes after the subscriptions and after the offer button is hidden, so an offer event raised
    // during this call is heard and its result isn't hidden again.
    Account().UpdateActiveOffer();
    // Until a screen that shows it opens.
    HidePanel(0);
}

// Refreshing

void MenuHeader::UpdateHeader() {
    // Writes the profile's balances even when offline; the offline branch further down replaces
    // them, so it has to stay after this call.
    UpdateUserData();
    const bool online = LoggedIn();
    if (canvasHeaderPanelTop) {
        canvasHeaderPanelTop->interactable = canvasHeaderPanelTop->blocksPointer = online;
        // Logged out, the top panel stays visible but dimmed to 0.3 and takes no input.
        canvasHeaderPanelTop->alpha = online ? 1 : 0.3f;
    }
    if (buttonOffer) buttonOffer->SetInteractable(online);
    for (const Handle<Button>& button : buttonsHeaderDisabledOfflineMode) {
        if (button) button->SetInteractable(online);
    }
    bool shopWaitsForTutorial = false;
    if (online && buttonShop) {
        const bool played =
            rewardPlayedTutorial && rewardPlayedTutorial->unlockedOrOfflineCacheUnlocked();
        // Only ever switches the button off, and must follow the loop above, which may have just
        // switched the same button on.
        if (!played) buttonShop->SetInteractable(false);
        shopWaitsForTutorial = !played;
    }
    // Offline, the hub says why every grey button is grey.
    SetShown(labelShopLocked,
             shopWaitsForTutorial && buttonShop && buttonShop->GetNode().IsActiveSelf());
    // The two shop labels exclude each other: the plain one is hidden exactly while the shop waits
    // for the tutorial.
    SetShown(labelShop, !shopWaitsForTutorial);
    if (!online) {
        SetCoinsLabel(Account().GetOfflineCurrency("CN"));
        SetCashLabel(Account().GetOfflineCurrency("CA"));
    }
    // Last, because the texts set above can change the widths that the layout is worked out from.
    if (canvasHeaderPanelTop) RebuildLayout(UiRect::Of(canvasHeaderPanelTop->GetNode()));
}

void MenuHeader::UpdateUserData() {
    const PlayerAccount& account = Account();
    const PlayerAccountProfile& profile = account.userProfile;
    if (labelUserName) {
        labelUserName->SetText(LoggedIn() ? profile.userDisplayName
                                          : account.GetOfflineUserDisplayName());
    }
    SetCoinsLabel(profile.coins());
    SetCashLabel(profile.cash());
    if (imageProfilePicture) {
        // The player's own picture wins over the account's default. With neither at hand, the
        // texture already shown stays.
        const TextureRef& picture = profile.userProfilePicture ? profile.userProfilePicture
                                                               : account.userDefaultProfilePicture;
        if (picture) imageProfilePicture->SetTexture(picture);
    }
    UpdateXP();
}

void MenuHeader::UpdateXP() {
    // Zero means no test value, so the real experience is used; any other number overrides it for
    // display only.
    const int xp = forceXPTest != 0 ? forceXPTest : Account().userProfile.xp();
    const RankInfo info = GameProfile::Instance()->rankDefinition.GetRankInfo(xp);
    if (rankStatus) rankStatus->SetRank(info);
    if (xpBar) xpBar->SetValue(static_cast<float>(info.xpRequiredForNextRankPercent));
}

void MenuHeader::OnTestIncreaseXP() {
    // The first call starts from the real value and later ones from the test value: with 100
    // points the header shows 125, then 150. The profile itself isn't changed.
    forceXPTest = (forceXPTest != 0 ? forceXPTest : Account().userProfile.xp()) + 25;
    UpdateUserData();
}

void MenuHeader::SetCoinsLabel(int coins) {
    if (labelCoins) labelCoins->SetText(GroupedByThousands(coins));
}

void MenuHeader::SetCashLabel(int cash) {
    if (labelCash) labelCash->SetText(GroupedByThousands(cash));
}

// The host screen

void MenuHeader::OnMenuOpen() {
    // Clears any fade still running from an earlier close, so the header is fully visible at once.
    ShowPanel();
    UpdateAvailability();
    // Old timers stop before new ones start, so opening a second host without a close in between
    // leaves just one of each running.
    availability_.Cancel();
    periodically_.Cancel();
    // Badges refresh once a second and the countdowns below every half second. Both use unscaled
    // time, so they go on when the game's time is slowed or stopped.
    availability_ = Every(
        1, 1, [this] { UpdateAvailability(); }, TimeBase::Unscaled);
    periodically_ = Every(
        0.5f, 0.5f, [this] { UpdatePeriodically(); }, TimeBase::Unscaled);
    UpdateTournaments();
    if (!GameEngine::RequireBuildConfiguration().HasFriendSupport) SetShown(buttonFriends, false);

    MenuManager* manager = Manager();
    SetShown(buttonOptions, manager && manager->menuOptions);
    SetShown(buttonProfile, manager && manager->menuPlayerProfile);
    SetShown(buttonWheel, manager && manager->menuWheel);
    SetShown(panelShop, manager && manager->menuItems);
    SetShown(buttonShop, manager && manager->menuItems);
    SetShown(buttonAddCoins, manager && manager->menuItems);
    SetShown(buttonAddCash, manager && manager->menuItems);
    // Only hides. When the menu does exist, the button is left as the offer handlers set it,
    // because it gives way to the offer button.
    if (!manager || !manager->menuLeaderboard) SetShown(buttonLeaderboards, false);
    if (GameEngine::RequireBuildConfiguration().HasFriendSupport) {
        SetShown(buttonFriends, manager && manager->menuFriends);
    }
}

void MenuHeader::OnMenuClose() {
    // When one screen replaces another, the new host may be open before the old one reports its
    // close. Stopping the timers and fading out would then take the header away from the new
    // screen.
    if (IsHostedElsewhere()) return;
    availability_.Cancel();
    periodically_.Cancel();
    FadeOutPanel(0);
}

bool MenuHeader::IsHostedElsewhere() const {
    const MenuManager* manager = Manager();
    if (!manager) return false;
    // Searches inactive menus too and judges them by their own state: a host counts if it points
    // at this header, is open and isn't on its way out. The screen being closed must therefore
    // already be marked closing or no longer open, or it would count itself.
    for (const GameEngineMenu* menu :
         MenuCanvas(*manager).GetAllInChildren<GameEngineMenu>(Search::IncludeInactive)) {
        if (menu->menuHeader.Get() == this && menu->IsOpen() && !menu->IsClosing) return true;
    }
    return false;
}

void MenuHeader::UpdatePeriodically() {
    UpdateTournaments();
    UpdateOffer();
}

// Badges

void MenuHeader::UpdateAvailability() {
    // Everything is hidden first and then shown again where it applies, so the early return for a
    // logged-out player leaves no stale badge behind.
    SetShown(panelCoinOfferAvailable, false);
    SetShown(panelSpinAvailable, false);
    SetShown(panelMessageAvailable, false);
    SetShown(panelShopItemAvailable, false);
    SetShown(buttonMessages, false);
    if (!LoggedIn()) return;

    PlayerAccount& account = Account();
    // One item that is ready now, with zero seconds to wait, is enough. Null entries in the list
    // are passed over.
    const bool coinOffer = std::ranges::any_of(
        itemsCoinOffers, [](const auto* item) { return item && item->availableInSeconds() == 0; });
    // The offer is taken in the shop, so without one the badge would point nowhere.
    const MenuManager* manager = Manager();
    SetShown(panelCoinOfferAvailable, coinOffer && manager && manager->menuItems);

    int freeSpins = 0, premiumSpins = 0;
    // Both counts are filled in by the call and shown as one sum: one free and two premium spins
    // give 3.
    if (account.SpinCanSpin(freeSpins, premiumSpins)) {
        SetShown(panelSpinAvailable, true);
        if (labelSpinAvailable)
            labelSpinAvailable->SetText(std::to_string(freeSpins + premiumSpins));
    }
    const bool messageCenter = manager && manager->menuMessageCenter;
    // The button needs content of some kind, the badge needs something unread, and both need a
    // message center to open.
    SetShown(buttonMessages, messageCenter && account.HasMessageCenterContent());
    SetShown(panelMessageAvailable, messageCenter && account.HasUnreadMessageCenterNotifications());
    SetShown(panelShopItemAvailable, account.CanPurchaseAnyItemWithCashVirtualCurrency({}));
}

// Tournaments

const PlayerAccountTitleDataTournamentConfiguration* MenuHeader::activeTournament() const {
    const auto& tournaments = Account().titleData.Tournaments;
    // Null covers three cases: no tournament data, nothing chosen yet, or the chosen kind missing
    // from the data. The result points into the account's title data, so callers fetch it anew
    // instead of keeping it.
    if (!tournaments || tournament_ == Tournament::None) return nullptr;
    const auto& chosen = tournament_ == Tournament::Weekly ? tournaments->WeeklyTournament
                                                           : tournaments->DailyTournament;
    return chosen ? &*chosen : nullptr;
}

void MenuHeader::UpdateTournaments() {
    PlayerAccountTitleData& titleData = Account().titleData;
    // The choice is made once and then kept, with the weekly tournament ahead of the daily one.
    // While neither asks to be shown in the header, the search is repeated on each update.
    if (tournament_ == Tournament::None && titleData.Tournaments) {
        const auto& tournaments = *titleData.Tournaments;
        if (tournaments.WeeklyTournament && tournaments.WeeklyTournament->ShowInHeader) {
            tournament_ = Tournament::Weekly;
        } else if (tournaments.DailyTournament && tournaments.DailyTournament->ShowInHeader) {
            tournament_ = Tournament::Daily;
        }
    }
    const PlayerAccountTitleDataTournamentConfiguration* tournament = activeTournament();
    const UtcTime now = Engine::Get<Clock>().UtcNow();
    // A reset time equal to now already counts as over, so the countdown is never drawn with a
    // negative span.
    const bool running = tournament && tournament->resetTime && *tournament->resetTime > now;
    SetShown(panelTournaments, running);
    if (running) {
        const auto left =
            std::chrono::duration_cast<std::chrono::seconds>(*tournament->resetTime - now);
        if (labelResetTime) labelResetTime->SetText(FormatResetTime(left));
        if (labelTournamentName) labelTournamentName->SetText(tournament->ShortName);
    } else if (tournament && tournament->resetTime) {
        // The tournament has run out: the panel is hidden for this round and the reset times are
        // asked to move on. If that yields a later time, the next half-second update shows the
        // panel again.
        titleData.UpdateResetTimes();
    }
}

// The offer button

void MenuHeader::OnPredefinedOfferChanged(int) {
    const MenuManager* manager = Manager();
    // The leaderboards and offer buttons take turns: this handler brings back the first and hides
    // the second, while OnOfferChanged does the reverse when there is an offer to show.
    SetShown(buttonLeaderboards, manager && manager->menuLeaderboard);
    SetShown(buttonOffer, false);
    SetShown(labelOfferTimeLeft, false);
}

void MenuHeader::OnOfferChanged(GameEngineOfferItem*) {
    // The offer is shown in its popup; without one the button would lead nowhere.
    const MenuManager* manager = Manager();
    // Reads the account's current offer and not the event's argument, so the button agrees with
    // UpdateOffer and OnOfferClicked, which read the same field.
    GameEngineOfferItem* offer = Account().activeOffer;
    if (!offer || !manager || !manager->menuOfferPopup) {
        // The countdown goes with the offer it counts down.
        SetShown(buttonOffer, false);
        return SetShown(labelOfferTimeLeft, false);
    }
    SetShown(buttonLeaderboards, false);
    SetShown(buttonOffer, true);
    // Only a themed push button has an icon to replace. Other buttons, and offers without a
    // picture, keep their present look.
    if (auto* button = dynamic_cast<theme::PushButton*>(buttonOffer.Get());
        button && button->icon && offer->spriteButtonImage) {
        button->icon->SetTexture(offer->spriteButtonImage);
    }
    UpdateOffer();
    PlaceOfferTimeLeft(*offer);
}

void MenuHeader::PlaceOfferTimeLeft(const GameEngineOfferItem& offer) {
    if (!labelOfferTimeLeft) return;
    // Each offer brings its own place and colour for the countdown, so this has to run again
    // whenever the offer changes.
    const ButtonDefinition& rect = offer.rectTimeLabel;
    UiRect::Of(labelOfferTimeLeft->GetNode())
        .SetAnchors(rect.anchorMin, rect.anchorMax)
        .SetPivot(rect.pivot)
        .SetAnchoredPosition(rect.position);
    labelOfferTimeLeft->SetColor(rect.colorText);
}

void MenuHeader::UpdateOffer() {
    const GameEngineOfferItem* offer = Account().activeOffer;
    if (!labelOfferTimeLeft) return;
    std::string left;
    // The order of the tests matters: the offer must exist before it is asked, and the middle call
    // also writes the remaining time into the string used below. An offer may have time left and
    // still ask for its timer to be hidden.
    const bool shown = offer && offer->ExpireTimeLeft(left) && !offer->hideButtonTimer;
    SetShown(labelOfferTimeLeft, shown);
    // Takes the countdown's place, so exactly one of the two labels is up.
    SetShown(labelOffer, !shown);
    if (shown) labelOfferTimeLeft->SetText(left);
}

void MenuHeader::OnOfferClicked() {
    GameEngineOfferItem* offer = Account().activeOffer;
    MenuManager* manager = Manager();
    if (!offer || !offer->IsEgliable(true) || !manager || !manager->menuOfferPopup) return;
    GameEngineAudio::Instance()->Click(false);
    // The popup is pushed first and filled afterwards, and only for an offer that passes the check
    // above.
    manager->PushMenu(manager->menuOfferPopup.Get());
    manager->menuOfferPopup->ShowOffer(*offer, true);
}

// Buttons

void MenuHeader::ShowMenu(Menu* menu) const {
    // The click sounds even when there is no menu to open.
    GameEngineAudio::Instance()->Click(false);
    if (MenuManager* manager = Manager(); manager && menu) manager->ShowMenu(menu, true);
}

void MenuHeader::OnMenuOptions() { ShowMenu(Manager()->menuOptions.Get()); }
void MenuHeader::OnGameCenterClicked() { ShowMenu(Manager()->menuLeaderboard.Get()); }
void MenuHeader::OnPlayerProfileClicked() { ShowMenu(Manager()->menuPlayerProfile.Get()); }
void MenuHeader::OnFriendsClicked() { ShowMenu(Manager()->menuFriends.Get()); }
void MenuHeader::OnWheelClicked() { ShowMenu(Manager()->menuWheel.Get()); }
void MenuHeader::OnHomeClicked() { ShowMenu(Manager()->menuMain.Get()); }

void MenuHeader::OnMessageClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (MenuMessageCenter* menu = Manager()->menuMessageCenter.Get()) {
        Manager()->ShowMenu(menu, true);
    }
}

void MenuHeader::OnShopClicked() {
    MenuShop* shop = Manager()->menuItems.Get();
    ShowMenu(shop);
    // The shop is opened before its category is picked, so the choice applies to a screen already
    // being shown.
    if (shop) shop->ShowCategoryFor("CharacterPack");
}

void MenuHeader::ShowShopCurrency(const std::string& code) const {
    MenuShop* shop = Manager()->menuItems.Get();
    ShowMenu(shop);
    if (shop) shop->ShowCurrency(code, std::nullopt);
}

void MenuHeader::OnAddCoinsClicked() { ShowShopCurrency("CN"); }
void MenuHeader::OnCoinOfferClicked() { ShowShopCurrency("CN"); }
void MenuHeader::OnAddCashClicked() { ShowShopCurrency("CA"); }

void MenuHeader::OnWatchVideo() {
    GameEngineAudio::Instance()->Click(false);
    MenuManager* manager = Manager();
    // The video needs a current screen of type Menu to run over; without one the click ends here,
    // after its sound.
    auto* menu = manager ? dynamic_cast<Menu*>(manager->CurrentMenu.Get()) : nullptr;
    if (!menu) return;
    // The item is granted in the callback that is handed over, not by the click itself.
    GameEngineAds::Instance()->ShowRewardedVideo(*menu, "Header", Guarded([this] {
        if (itemFreeCoinsVideo) Account().GrantItem(*itemFreeCoinsVideo, {}, {});
    }));
}

// Fading

void MenuHeader::SetGroups(float alpha, bool receives) {
    for (const Handle<CanvasGroup>& group : {canvasHeaderPanel, canvasOffersPanel}) {
        if (!group) continue;
        // A negative alpha means leave it as it is: FadeOutPanel passes -1 to cut off input while
        // the picture still has to fade from its present level.
        if (alpha >= 0) group->alpha = alpha;
        group->interactable = group->blocksPointer = receives;
    }
    // Set apart from the groups because it also depends on the login: showing the panel offline
    // must not make the offer clickable.
    if (buttonOffer) buttonOffer->SetInteractable(receives && LoggedIn());
}

void MenuHeader::ShowPanel() {
    shouldFadeOut = shouldFadeIn = false;
    targetAlpha = 1;
    SetGroups(1, true);
}

void MenuHeader::FadeOutPanel(float alpha) {
    // Input stops at once, while the alpha only follows over the next frames.
    shouldFadeOut = true;
    shouldFadeIn = false;
    targetAlpha = alpha;
    SetGroups(-1, false);
}

void MenuHeader::FadeInPanel(float alpha) {
    shouldFadeIn = true;
    shouldFadeOut = false;
    targetAlpha = alpha;
    // Starts from zero whatever the alpha was, and takes input from the first frame of the fade.
    SetGroups(0, true);
}

void MenuHeader::HidePanel(float alpha) {
    // Dropping both flags keeps OnFrame from moving the alpha away from the value set here.
    shouldFadeOut = shouldFadeIn = false;
    targetAlpha = alpha;
    SetGroups(alpha, false);
}

void MenuHeader::OnFrame() {
    if (shouldFadeOut || shouldFadeIn) {
        // Each frame covers a share of the distance that is left, so the fade slows down near its
        // target. A frame of 0.05 s gives a step of 0.2, taking alpha from 1 to 0.8 and then 0.64
        // on the way to 0. The clamp keeps a frame longer than 0.25 s from overshooting.
        const float step = std::clamp(Time::Delta(TimeBase::Unscaled) * kFadeSpeed, 0.0f, 1.0f);
        for (const Handle<CanvasGroup>& group : {canvasHeaderPanel, canvasOffersPanel}) {
            if (group) group->alpha += (targetAlpha - group->alpha) * step;
        }
    }
    Decorate();
}

// Decorations

void MenuHeader::Decorate() {
    RandomGenerator& random = Random();
    // Rolled anew each frame, so the flare comes at irregular moments, about once in 400 frames,
    // and never while the last one is still running.
    if (flareImage && random.Range(0, 400) == 0 && !flare_.IsPending()) {
        const float x = random.Range(-10.0f, 10.0f);
        const float y = random.Range(-3.0f, 3.0f);
        const float speed = random.Range(1.0f, 1.25f);
        UiRect::Of(flareImage->GetNode()).SetAnchoredPosition({x, y});
        // Brightness rises to full at the halfway point and falls again: t = 0.25 gives 0.5, t =
        // 0.5 gives 1, t = 0.75 gives 0.5. A speed of 1.25 shortens the 0.8 seconds to 0.64.
        flare_ = TweenValue<float>(
            *this, 0, 1,
            [image = flareImage](float t) {
                if (image) image->SetColor(kWhite.WithAlpha(t < 0.5f ? t * 2 : (1 - t) * 2));
            },
            {.seconds = 0.8f / speed, .timeBase = TimeBase::Unscaled});
    }
    // Rarer than the flare, at about one frame in 1500. The full turn ends at the angle it began
    // with, so nothing has to be reset.
    if (spinImage && random.Range(0, 1500) == 0 && !spin_.IsPending()) {
        spin_ =
            TweenValue<float>(*this, 0, 360,
                              [image = spinImage](float angle) {
                                  if (image)
                                      image->GetNode().SetLocalRotation(FromEuler(0, 0, -angle));
                              },
                              {.seconds = 1, .timeBase = TimeBase::Unscaled});
    }
}

void MenuHeader::AnimateAddMessageCenter() {
    if (imageMessages) {
        // The icon jumps to 1.4 times its size and settles back to 1, so it ends at normal scale.
        TweenValue<float>(*this, 1.4f, 1,
                          [image = imageMessages](float scale) {
                              if (image) image->GetNode().SetLocalScale({scale, scale, 1});
                          },
                          {.seconds = 0.4f, .timeBase = TimeBase::Unscaled});
    }
    if (clipMessage) GameEngineAudio::Instance()->PlayOneShot(clipMessage, false, 1);
}

}  // namespace dravelin
