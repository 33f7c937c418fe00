/*
 * Builds the screenshots of the shop: its pages from the top and from the far end, what a card
 * holds, and what comes up after its button is tapped. OpenShop leads to the packs, OpenPage goes
 * on to another tab, and NodeOf then finds a card by its item ID among those the panel holds.
 * TapCard and Content scroll to that card before they tap it. Where a real purchase or a visit
 * elsewhere would be needed, a shot calls the popup or the shop's handler itself.
 */
#include "economy/shop/menu_out_of_coins_popup.h"
#include "economy/shop/menu_shop.h"
#include "economy/shop/purchase_confirmation.h"
#include "economy/shop/shop_nodes.h"
#include "platform/canvas/controls/button.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/menu/menu_builder.h"
#include "ui/scroll/scroll_view.h"

namespace dravelin {
namespace {

// Looks the menu up on each call, so no shot keeps a pointer to it. The result is used without a
// check, and the menu therefore has to exist.
MenuShop& Shop() { return *FindMenu<MenuShop>(); }

/// Through the gate and the hub's shop button, to the packs.
void OpenShop(GameDriver& game) {
    // The order matters: the gate comes first, the daily spin is let go before any time runs, and
    // the gifts are collected before SHOP is tapped, so that the hub is clear for that tap.
    PassTheGate(game);
    // Or the day's free spin would bring up the wheel in place of the hub.
    LetTheDailySpinGo(game);
    game.RunSeconds(1);
    CollectTheWelcomeGifts(game);
    TapWhenReady(game, "SHOP");
    game.RunSeconds(1.5f);
}

// An empty tab means the packs, where OpenShop already ends, so nothing more is tapped. Any other
// value is the text to tap, such as "Tab COINS".
void OpenPage(GameDriver& game, std::string_view tab) {
    OpenShop(game);
    if (tab.empty()) return;
    TapWhenReady(game, tab);
    game.RunSeconds(1.5f);
}

Picture Page(GameDriver& game, std::string_view tab) {
    OpenPage(game, tab);
    return game.Screenshot();
}

/// The far end of the page's list.
Picture PageEnd(GameDriver& game, std::string_view tab) {
    OpenPage(game, tab);
    // The second that follows gives the list time to show its end before the picture is taken.
    Shop().showPanelItems->scrollView->Scroll(ScrollEnd::End, false);
    game.RunSeconds(1);
    return game.Screenshot();
}

// Searches only the cards that the panel holds now, so the right page must be open first:
// "WeekPass" is looked up after "Tab GAME PASSES". An ID that is not there throws, with the ID in
// the message, so callers can use the reference without a null check.
GameEngineShopItem& NodeOf(std::string_view itemID) {
    for (GameEngineShopItem* node : Shop().showPanelItems->Nodes()) {
        if (node->Definition()->itemID == itemID) return *node;
    }
    throw std::runtime_error("no card of " + std::string(itemID));
}

/// Taps a card's main button, with the card brought into view first.
void TapCard(GameDriver& game, std::string_view itemID) {
    GameEngineShopItem& node = NodeOf(itemID);
    // A card further down the list may lie out of view, where a tap would miss it. The second
    // afterwards lets the scrolling come to rest, so that the button is where the tap lands.
    Shop().showPanelItems->scrollView->EnsureVisible(node.GetNode());
    game.RunSeconds(1);
    // The longer wait after the tap leaves time for the popup to come up, so callers can take
    // their picture at once.
    game.Tap(node.buttonAction->GetNode());
    game.RunSeconds(1.5f);
}

/// Taps the information button of a card.
Picture Content(GameDriver& game, std::string_view tab, std::string_view itemID) {
    OpenPage(game, tab);
    // The information button is reached through ShopItemPurchasable. The cast is to a reference,
    // so a card of another type throws std::bad_cast instead of giving null.
    auto& card = dynamic_cast<ShopItemPurchasable&>(NodeOf(itemID));
    Shop().showPanelItems->scrollView->EnsureVisible(card.GetNode());
    game.RunSeconds(1);
    game.Tap(*card.buttonInfo);
    game.RunSeconds(1.5f);
    return game.Screenshot();
}

/// What a card's button brings up, for a new player with 750 coins and 7 cash.
Picture AfterTapping(GameDriver& game, std::string_view tab, std::string_view itemID) {
    // The outcome depends on the card and on the balance: the same steps show a purchase for
    // "CashSmall" and the lack of cash for "WeekPass".
    OpenPage(game, tab);
    TapCard(game, itemID);
    return game.Screenshot();
}

}  // namespace

// An empty tab in the entries below stands for the packs, and the item IDs must match the shop's
// definitions exactly, as NodeOf compares them whole.
Shots ShopShots() {
    return {
        {"shop-packs", [](GameDriver& game) { return Page(game, {}); }, WithMenus()},
        {"shop-packs-locked", [](GameDriver& game) { return PageEnd(game, {}); }, WithMenus()},
        {"shop-coins", [](GameDriver& game) { return Page(game, "Tab COINS"); }, WithMenus()},
        {"shop-coins-packs", [](GameDriver& game) { return PageEnd(game, "Tab COINS"); },
         WithMenus()},
        {"shop-cash", [](GameDriver& game) { return Page(game, "Tab CASH"); }, WithMenus()},
        {"shop-passes", [](GameDriver& game) { return Page(game, "Tab GAME PASSES"); },
         WithMenus()},
        {"shop-passes-end", [](GameDriver& game) { return PageEnd(game, "Tab GAME PASSES"); },
         WithMenus()},
        {"shop-characters",
         [](GameDriver& game) {
             // The characters' store, as the team editor lists it with the shop's panel.
             OpenShop(game);
             GameEngineShopPanel& panel = *Shop().showPanelItems;
             // The store is selected first, and Rebuild then fills the panel with its cards;
             // without the rebuild the packs' cards would still be listed.
             panel.SelectStore("Characters");
             panel.Rebuild({}, true);
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"shop-characters-end",
         [](GameDriver& game) {
             OpenShop(game);
             GameEngineShopPanel& panel = *Shop().showPanelItems;
             panel.SelectStore("Characters");
             panel.Rebuild({}, true);
             // Scrolls only after the rebuild, since the end that matters is that of the
             // characters' list and not of the packs' list it replaces.
             panel.scrollView->Scroll(ScrollEnd::End, false);
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"shop-pack-content", [](GameDriver& game) { return Content(game, {}, "PackStarter"); },
         WithMenus()},
        {"shop-pass-content",
         [](GameDriver& game) { return Content(game, "Tab GAME PASSES", "WeekPass"); },
         WithMenus()},
        {"shop-pass-info-panel",
         [](GameDriver& game) {
             // The card's own panel, which tells of the item where no popup can.
             OpenPage(game, "Tab GAME PASSES");
             GameEngineShopItem& card = NodeOf("DayPass");
             Shop().showPanelItems->scrollView->EnsureVisible(card.GetNode());
             // The qualified call runs the base class's version even where the card's own class
             // overrides it, and so brings up the panel instead of the popup that a tap on the
             // button opens.
             card.GameEngineShopItem::OnInfoClicked();
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"shop-confirm-pack",
         [](GameDriver& game) {
             // The question before the starter pack is bought, whatever the balance.
             OpenShop(game);
             // The question is put directly, without a tap on the card. The empty function is what
             // would run on a yes, so nothing is bought from here.
             ConfirmPurchase(*GameEngineMenuManager::menuManager(),
                             *NodeOf("PackStarter").storeItem, [] {});
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"shop-bought-pack",
         [](GameDriver& game) {
             // What the popup shows after a pack was bought, whatever the balance.
             OpenShop(game);
             // Hands the card to the shop's own handler for a finished purchase, so the popup
             // comes up although no coins were spent.
             Shop().ShopItemInterfaceOnItemPurchased(NodeOf("PackStarter"));
             game.RunSeconds(2);
             return game.Screenshot();
         },
         WithMenus()},
        {"shop-bought-cash",
         [](GameDriver& game) { return AfterTapping(game, "Tab CASH", "CashSmall"); }, WithMenus()},
        {"shop-bought-hour",
         [](GameDriver& game) { return AfterTapping(game, "Tab GAME PASSES", "UnlimitedHour"); },
         WithMenus()},
        {"shop-hour-running",
         [](GameDriver& game) {
             OpenPage(game, "Tab GAME PASSES");
             TapCard(game, "UnlimitedHour");
             // The popup of the purchase would cover the page, so it is dismissed to show the
             // cards with the hour running.
             DismissPopups(game);
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"shop-out-of-coins",
         [](GameDriver& game) {
             // The starter pack costs more than a new player has.
             OpenShop(game);
             // With 750 coins the tap leads to the popup about missing coins, not to the question
             // before a purchase. A cheaper starter pack or a richer new player would change what
             // this shot shows.
             TapCard(game, "PackStarter");
             return game.Screenshot();
         },
         WithMenus()},
        {"shop-out-of-coins-page",
         [](GameDriver& game) {
             OpenShop(game);
             TapCard(game, "PackStarter");
             // Goes one step beyond the shot above: GET MORE is on the popup that the tap on the
             // pack brought up, so it can be tapped only after that.
             TapWhenReady(game, "GET MORE");
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"shop-out-of-cash",
         [](GameDriver& game) { return AfterTapping(game, "Tab GAME PASSES", "WeekPass"); },
         WithMenus()},
        {"shop-gift-collected",
         [](GameDriver& game) { return AfterTapping(game, "Tab COINS", "FanGift"); }, WithMenus()},
        {"shop-gift-recharging",
         [](GameDriver& game) {
             OpenPage(game, "Tab COINS");
             TapCard(game, "FanGift");
             // The same tap as in the shot of the collected gift, but with its popup dismissed, so
             // that the card itself can be seen recharging.
             DismissPopups(game);
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"shop-offer-video",
         [](GameDriver& game) { return AfterTapping(game, "Tab COINS", "FreeCoinsVideo"); },
         WithMenus()},
        {"shop-offer-like",
         [](GameDriver& game) { return AfterTapping(game, "Tab COINS", "LikeUs"); }, WithMenus()},
        {"shop-offer-rate",
         [](GameDriver& game) { return AfterTapping(game, "Tab COINS", "RateUs"); }, WithMenus()},
        {"shop-offerwall-notice",
         [](GameDriver& game) {
             // As it follows a visit to the free offers' wall.
             OpenPage(game, "Tab COINS");
             // Calls the handler for the wall's closing directly, so the notice appears without
             // the wall having been opened.
             Shop().OnWillHideOfferwall();
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
