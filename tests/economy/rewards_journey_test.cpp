#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "economy/offers/menu_offer_popup.h"
#include "economy/rewards/menu_reward_popup.h"
#include "framework/input/input.h"
#include "menus/staged_result.h"
#include "platform/canvas/text/text.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_manager.h"

// A new player's welcome gift and welcome offer, as the player meets them after the tutorial.

namespace dravelin {
namespace {

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }
int Coins() { return PlayerAccount::Instance()->userProfile.coins(); }
int Owned(std::string_view itemId) {
    return Items::Instance()->GetItemDefinitionByID(itemId)->instancesCount();
}

bool RewardPopupOpen() { return Menus().menuRewardPopup->IsOpen(); }

/// The offer is the one pop-up after a drawn match, which pays nothing, over the hub.
void AwaitTheOfferAfterAMatch(GameDriver& game) {
    staged::ReturnFromMatch(game, {.home = 1, .away = 1});
    TapWhenReady(game, "CONTINUE");
    ASSERT_TRUE(game.RunUntil([] { return CanTap("NEXT"); }));
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return CanTap("TAKE IT FREE"); }, 900));
}

TEST(RewardsJourney, ANewPlayerCollectsTheWelcomeGiftOnceAndTakesTheWelcomeOffer) {
    GameDriver game(WithMenus());
    PlayTheTutorialToTheHub(game);
    const int coinsBefore = Coins();
    const int bobbles = Owned("Bobble");

    // The pass is the one pop-up after the tutorial: the gift waits, also when the hub opens again,
    // until a later match or, as here, the next start of the game.
    TapWhenReady(game, "QUICK GAME");
    game.RunSeconds(0.5f);
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuGameMode->IsInteractable(); }));
    game.RunSeconds(1);
    EXPECT_FALSE(RewardPopupOpen());
    ComeBackToTheHub(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("WELCOME TO THE CLUB!"); }));
    // The amounts count up as their rows appear, one after the other.
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("500 Coins") && game.Shows("2 Cash"); }));
    EXPECT_TRUE(game.Shows("Bobble"));
    TapWhenReady(game, "COLLECT");
    ASSERT_TRUE(game.RunUntil([] { return !RewardPopupOpen(); }));
    EXPECT_EQ(Coins(), coinsBefore + 500);
    EXPECT_EQ(Owned("Bobble"), bobbles + 1);
    EXPECT_EQ(Owned("RewardWelcome"), 0);

    // Then, after the next match, the offer pops up by itself, and taking it shows what it gave.
    ASSERT_NO_FATAL_FAILURE(AwaitTheOfferAfterAMatch(game));
    EXPECT_TRUE(game.Shows("SPECIAL OFFER"));
    EXPECT_TRUE(Menus().menuOfferPopup->labelTime->GetText().starts_with("ENDS IN 71:59:"))
        << "three days, counting down";
    game.Tap("TAKE IT FREE");
    ASSERT_TRUE(game.RunUntil([&] {
        return RewardPopupOpen() && game.Shows("300 Coins") && game.Shows("3 Game Passes");
    }));
    EXPECT_TRUE(game.Shows("Sprout"));
    EXPECT_EQ(Coins(), coinsBefore + 800);
    EXPECT_EQ(Owned("OfferWelcome"), 0);
    TapWhenReady(game, "COLLECT");
    ASSERT_TRUE(game.RunUntil([] { return !RewardPopupOpen(); }));
    EXPECT_EQ(Coins(), coinsBefore + 800) << "a shown purchase pays nothing more";

    // Neither comes back after a restart.
    game.Restart();
    TapWhenReady(game, "PLAY");
    game.RunSeconds(2);
    EXPECT_FALSE(RewardPopupOpen());
    EXPECT_FALSE(Menus().menuOfferPopup->IsOpen());
    EXPECT_EQ(Coins(), coinsBefore + 800);
}

/// The text of the control that has the keyboard's focus.
std::string Focused() {
    const Node* node = GameEngineInput::Instance()->selectedObject();
    const Text* text = node ? node->GetInChildren<Text>() : nullptr;
    return text ? text->GetText() : "";
}

void EnterOn(GameDriver& game, std::string_view label) {
    ASSERT_TRUE(game.RunUntil([&] { return Focused() == label; }))
        << label << ", not " << Focused();
    game.RunSeconds(0.5f);
    game.Press(Key::Enter);
}

TEST(RewardsJourney, TheKeysAloneCollectTheGiftAndTakeTheOffer) {
    GameDriver game(WithMenus());
    PlayTheTutorialToTheHub(game);
    const int coinsBefore = Coins();
    ComeBackToTheHub(game);
    EnterOn(game, "COLLECT");
    ASSERT_TRUE(game.RunUntil([] { return Coins() > 0 && !RewardPopupOpen(); }));
    ASSERT_NO_FATAL_FAILURE(AwaitTheOfferAfterAMatch(game));
    EnterOn(game, "TAKE IT FREE");
    ASSERT_TRUE(game.RunUntil([&] { return RewardPopupOpen() && game.Shows("Sprout"); }));
    // Its button has the focus, and the cancel key collects too.
    game.RunSeconds(0.5f);
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return !RewardPopupOpen(); }));
    EXPECT_EQ(Coins(), coinsBefore + 800);
    EXPECT_EQ(Owned("OfferWelcome"), 0);
}

}  // namespace
}  // namespace dravelin
