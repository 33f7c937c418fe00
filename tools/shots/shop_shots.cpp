#include "economy/shop/menu_shop.h"
#include "platform/canvas/controls/button.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

/// Through the gate and the hub's shop button, to the packs.
void OpenShop(GameDriver& game) {
    PassTheGate(game);
    // Or the day's free spin would bring up the wheel in place of the hub.
    LetTheDailySpinGo(game);
    game.RunSeconds(1);
    CollectTheWelcomeGifts(game);
    TapWhenReady(game, "SHOP");
    game.RunSeconds(1.5f);
}

Picture Page(GameDriver& game, std::string_view tab) {
    OpenShop(game);
    TapWhenReady(game, tab);
    game.RunSeconds(1.5f);
    return game.Screenshot();
}

}  // namespace

Shots ShopShots() {
    return {
        {"shop-packs",
         [](GameDriver& game) {
             OpenShop(game);
             return game.Screenshot();
         },
         WithMenus()},
        {"shop-coins", [](GameDriver& game) { return Page(game, "Tab COINS"); }, WithMenus()},
        {"shop-cash", [](GameDriver& game) { return Page(game, "Tab CASH"); }, WithMenus()},
        {"shop-passes", [](GameDriver& game) { return Page(game, "Tab GAME PASSES"); },
         WithMenus()},
        {"shop-characters",
         [](GameDriver& game) {
             // The characters' store, as the team editor lists it with the shop's panel.
             OpenShop(game);
             GameEngineShopPanel& panel = *FindMenu<MenuShop>()->showPanelItems;
             panel.SelectStore("Characters");
             panel.Rebuild({}, true);
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"shop-out-of-coins",
         [](GameDriver& game) {
             OpenShop(game);
             // The starter pack costs more than a new player has.
             GameEngineShopItem* pack = FindMenu<MenuShop>()->showPanelItems->Nodes().front();
             game.Tap(pack->buttonAction->GetNode());
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
