// The welcome gift of a new player, the offer that follows it, and what taking the offer gives;
// a pack bought in the shop, what a pack holds, and the prizes of a division and a trophy.

#include "economy/rewards/menu_reward_popup.h"
#include "economy/rewards/reward_items.h"
#include "economy/shop/menu_shop.h"
#include "economy/shop/shop_nodes.h"
#include "menus/staged_result.h"
#include "platform/canvas/controls/button.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "support/rich_player.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

/// A new player after the tutorial and the junior pass starts the game again: the welcome gift
/// pops up over the hub.
void OpenTheWelcomeGift(GameDriver& game) {
    PlayTheTutorialToTheHub(game);
    ComeBackToTheHub(game);
    if (!game.RunUntil([] { return CanTap("COLLECT"); }, 600)) {
        throw std::runtime_error("no welcome gift");
    }
}

/// The welcome offer waits for the match after the gift, a draw, and pops up over the hub.
void OpenTheOffer(GameDriver& game) {
    OpenTheWelcomeGift(game);
    game.Tap("COLLECT");
    staged::ReturnFromMatch(game, {.home = 1, .away = 1});
    TapWhenReady(game, "CONTINUE", 3000);
    if (!game.RunUntil([] { return CanTap("NEXT"); })) throw std::runtime_error("no quick game");
    game.Press(Key::Escape);
    if (!game.RunUntil([] { return CanTap("TAKE IT FREE"); }, 900)) {
        throw std::runtime_error("no offer");
    }
}

Shot RewardShot(std::string name, std::function<void(GameDriver&)> walk, float settle,
                DriverOptions options = WithMenus()) {
    return {"rewards-" + name,
            [=](GameDriver& game) {
                walk(game);
                game.RunSeconds(settle);
                return game.Screenshot();
            },
            std::move(options)};
}

/// A player who can afford any pack.
const DriverOptions& Rich() {
    static const RichPlayer rich({{"CN", 20'000}});
    return rich.options;
}

/// The shop's card of a pack, by default the first one, the starter.
ShopItemPurchasable& OpenThePacks(GameDriver& game, std::string_view pack = "PackStarter") {
    PassTheGate(game);
    LetTheDailySpinGo(game);
    game.RunSeconds(1);
    CollectTheWelcomeGifts(game);
    TapWhenReady(game, "SHOP");
    game.RunSeconds(1.5f);
    for (GameEngineShopItem* node : FindMenu<MenuShop>()->showPanelItems->Nodes()) {
        if (node->Definition()->itemID == pack) return dynamic_cast<ShopItemPurchasable&>(*node);
    }
    throw std::runtime_error("no such pack");
}

/// What a pack holds, as its information button shows it.
void OpenThePackContent(GameDriver& game, std::string_view pack) {
    game.Tap(*OpenThePacks(game, pack).buttonInfo);
    if (!game.RunUntil([] { return CanTap("OK"); })) throw std::runtime_error("no content");
}

void BuyThePack(GameDriver& game) {
    game.Tap(OpenThePacks(game).buttonAction->GetNode());
    // The shop asks before it spends.
    TapWhenReady(game, "BUY");
    if (!game.RunUntil([] { return CanTap("COLLECT"); }, 600)) {
        throw std::runtime_error("the pack was not bought");
    }
}

/// A prize as the server grants it, at the hub.
void ShowAPrize(GameDriver& game, GameEngineRewardItem& prize,
                GameEnginePlayerAccountReward reward) {
    PassTheGate(game);
    LetTheDailySpinGo(game);
    game.RunSeconds(1);
    CollectTheWelcomeGifts(game);
    game.RunSeconds(1);
    auto& menus = static_cast<MenuManager&>(*GameEngineMenuManager::menuManager());
    menus.PushMenu(menus.menuRewardPopup.Get());
    reward.itemDefinition = &prize;
    menus.menuRewardPopup->ShowReward(reward);
}

void ShowADivisionPrize(GameDriver& game) {
    static RewardDivision prize;
    ShowAPrize(
        game, prize,
        {.Id = "Season", .Currency = {{"CN", 1500}, {"CA", 3}}, .Items = {"DivisionCrownLeague"}});
}

void ShowATrophyPrize(GameDriver& game) {
    static RewardTrophy prize;
    ShowAPrize(game, prize,
               {.Title = "TROPHY UNLOCKED", .Id = "Trophy", .Items = {"TrophyGoals50"}});
}

}  // namespace

/// A new player after the tutorial and a first quick game, to the one pop-up after it.
void ReturnFromAFirstMatch(GameDriver& game) {
    PlayTheTutorialToTheHub(game);
    PlayAQuickGameAtHomeWith(game, "Nations", "ARG");
    PlayToTheWhistle(game);
    game.Tap("MENU");
    if (!game.RunUntil([] { return CanTap("COLLECT"); }, 3000)) {
        throw std::runtime_error("nothing came after the match");
    }
}

Shots RewardsShots() {
    return {
        RewardShot("welcome-gift", OpenTheWelcomeGift, 2),
        RewardShot("after-first-match", ReturnFromAFirstMatch, 2),
        // Half-way through the reveal, while the second row counts up.
        RewardShot("welcome-gift-revealing", OpenTheWelcomeGift, 0.55f),
        RewardShot("offer", OpenTheOffer, 1),
        RewardShot(
            "offer-taken",
            [](GameDriver& game) {
                OpenTheOffer(game);
                game.Tap("TAKE IT FREE");
                if (!game.RunUntil([] { return CanTap("COLLECT"); }, 600)) {
                    throw std::runtime_error("the offer gave nothing");
                }
            },
            2),
        RewardShot("pack-bought", BuyThePack, 3, Rich()),
        // The reveal of a prize, a few frames apart: each row swells in, bursts and counts up,
        // 0.4 s after the one before.
        RewardShot("division-reveal-1", ShowADivisionPrize, 0.1f),
        RewardShot("division-reveal-2", ShowADivisionPrize, 0.3f),
        RewardShot("division-reveal-3", ShowADivisionPrize, 0.5f),
        RewardShot("division-reveal-4", ShowADivisionPrize, 0.7f),
        RewardShot("division-reveal-5", ShowADivisionPrize, 0.9f),
        RewardShot("division-reveal-6", ShowADivisionPrize, 1.2f),
        RewardShot(
            "pack-content", [](GameDriver& game) { OpenThePackContent(game, "PackStarter"); }, 1),
        // Four characters, the most that a pack holds.
        RewardShot(
            "pack-content-four", [](GameDriver& game) { OpenThePackContent(game, "PackShowtime"); },
            1),
        RewardShot("division", ShowADivisionPrize, 2.5f),
        RewardShot("trophy", ShowATrophyPrize, 2.5f),
        RewardShot("trophy-revealing", ShowATrophyPrize, 0.6f),
    };
}

}  // namespace dravelin
