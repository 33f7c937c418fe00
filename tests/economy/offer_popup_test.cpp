#include <gtest/gtest.h>

#include "account/player_account.h"
#include "economy/offers/menu_offer_popup.h"
#include "economy/offers/offer_item.h"
#include "economy/rewards/menu_reward_popup.h"
#include "menus/header/menu_header.h"
#include "menus/staged_result.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/system/browser.h"
#include "support/backend_spy.h"
#include "support/browser_stub.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/theme/controls.h"

// The welcome offer, as the header's button and the popup show it, taken by gamepad alone.

namespace dravelin {
namespace {

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }
MenuHeader& Header() { return *FindMenu<MenuHeader>(); }
int Coins() { return PlayerAccount::Instance()->userProfile.coins(); }

bool Visible(const Handle<Text>& label) { return label && label->GetNode().IsActive(); }
bool Visible(const Handle<Button>& button) { return button && button->GetNode().IsActive(); }

void PressWhenFocused(GameDriver& game, int pad, std::string_view label) {
    ASSERT_TRUE(game.RunUntil([&] { return Focused() == label; }))
        << label << ", not " << Focused();
    game.RunSeconds(0.5f);
    game.Press(pad, GamepadButton::South);
}

/// The offer is the one pop-up after a drawn match, which pays nothing, over the hub.
void AwaitTheOfferAfterAMatch(GameDriver& game) {
    staged::ReturnFromMatch(game, {.home = 1, .away = 1});
    TapWhenReady(game, "CONTINUE");
    ASSERT_TRUE(game.RunUntil([] { return CanTap("NEXT"); }));
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuOfferPopup->IsOpen(); }, 900));
}

TEST(OfferJourney, TheHeaderCountsTheOfferDownUntilAGamepadTakesIt) {
    GameDriver game(WithMenus());
    PlayTheTutorialToTheHub(game);
    const int coinsBefore = Coins();

    // The welcome gift comes as the game starts again, and the offer after the next match.
    ComeBackToTheHub(game);
    const int pad = game.PlugGamepad();
    ASSERT_NO_FATAL_FAILURE(PressWhenFocused(game, pad, "COLLECT"));
    ASSERT_NO_FATAL_FAILURE(AwaitTheOfferAfterAMatch(game));

    // The header's button wears the offer's own picture and counts down where the offer says.
    MenuHeader& header = Header();
    auto& offer = *PlayerAccount::Instance()->activeOffer;
    ASSERT_EQ(offer.itemID, "OfferWelcome");
    ASSERT_TRUE(Visible(header.buttonOffer));
    const auto* button = dynamic_cast<const theme::PushButton*>(header.buttonOffer.Get());
    EXPECT_EQ(button->icon->GetTexture(), offer.spriteButtonImage);
    EXPECT_EQ(UiRect::Of(header.labelOfferTimeLeft->GetNode()).Pivot(), Vec2(0.5f, 1));
    EXPECT_EQ(header.labelOfferTimeLeft->GetColor(), Color::Hex(0xFFC632));
    game.RunSeconds(0.6f);
    ASSERT_TRUE(Visible(header.labelOfferTimeLeft));
    EXPECT_TRUE(header.labelOfferTimeLeft->GetText().starts_with("71:59:"))
        << header.labelOfferTimeLeft->GetText();
    // An offer may keep its countdown off the button, and still count down in its popup.
    offer.hideButtonTimer = true;
    game.RunSeconds(0.6f);
    EXPECT_FALSE(Visible(header.labelOfferTimeLeft));
    EXPECT_TRUE(Visible(Menus().menuOfferPopup->labelTime));
    offer.hideButtonTimer = false;
    game.RunSeconds(0.6f);
    EXPECT_TRUE(Visible(header.labelOfferTimeLeft));

    ASSERT_NO_FATAL_FAILURE(PressWhenFocused(game, pad, "TAKE IT FREE"));
    ASSERT_TRUE(
        game.RunUntil([&] { return Menus().menuRewardPopup->IsOpen() && game.Shows("Sprout"); }));
    ASSERT_NO_FATAL_FAILURE(PressWhenFocused(game, pad, "COLLECT"));
    ASSERT_TRUE(game.RunUntil([] { return !Menus().menuRewardPopup->IsOpen(); }));
    EXPECT_EQ(Coins(), coinsBefore + 800) << "the gift's 500 and the offer's 300";

    // Taken, the offer leaves the header with its countdown, and neither comes back.
    game.RunSeconds(1.5f);
    EXPECT_EQ(PlayerAccount::Instance()->activeOffer, nullptr);
    EXPECT_FALSE(Visible(header.buttonOffer));
    EXPECT_FALSE(Visible(header.labelOfferTimeLeft));
}

TEST(OfferJourney, AGamepadOpensTheLetGoOfferAgainFromTheHeader) {
    GameDriver game(WithMenus());
    PlayTheTutorialToTheHub(game);
    ComeBackToTheHub(game);
    const int pad = game.PlugGamepad();
    ASSERT_NO_FATAL_FAILURE(PressWhenFocused(game, pad, "COLLECT"));
    ASSERT_NO_FATAL_FAILURE(AwaitTheOfferAfterAMatch(game));
    game.RunSeconds(0.5f);
    game.Press(pad, GamepadButton::East);
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuGameMode->IsInteractable(); }));

    // Let go, it waits on the header's button, one step up from the hub.
    MoveFocusTo(game, pad, GamepadButton::Up, "ButtonOffer");
    game.Press(pad, GamepadButton::South);
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuOfferPopup->IsOpen(); }));
    EXPECT_EQ(Menus().menuOfferPopup->offerItem, PlayerAccount::Instance()->activeOffer);
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "TAKE IT FREE"; }));
    game.RunSeconds(0.5f);
    game.Press(pad, GamepadButton::East);
    EXPECT_TRUE(game.RunUntil([] { return !Menus().menuOfferPopup->IsOpen(); }));
    EXPECT_NE(PlayerAccount::Instance()->activeOffer, nullptr) << "let go again, not taken";
}

// An offer whose task is not done yet sends the player to its page, and stays to be taken later;
// where no browser opens, a dialog over the hub gives the page's address.
TEST(OfferJourney, AnOfferNotDoneYetOpensItsPageOrGivesItsAddressOverTheHub) {
    GameDriver game(WithMenusAndBackendSpy());
    PlayTheTutorialToTheHub(game);
    ComeBackToTheHub(game);
    const int pad = game.PlugGamepad();
    ASSERT_NO_FATAL_FAILURE(PressWhenFocused(game, pad, "COLLECT"));
    ASSERT_NO_FATAL_FAILURE(AwaitTheOfferAfterAMatch(game));
    const GameEngineOfferItem& offer = *PlayerAccount::Instance()->activeOffer;
    const int coins = Coins();

    for (const bool browserOpens : {true, false}) {
        SCOPED_TRACE(browserOpens ? "a browser" : "no browser");
        BrowserStub browser(browserOpens);
        const std::vector<std::string>& opened = browser.opened;
        if (!browserOpens) {
            MoveFocusTo(game, pad, GamepadButton::Up, "ButtonOffer");
            game.Press(pad, GamepadButton::South);
            ASSERT_TRUE(game.RunUntil([] { return Menus().menuOfferPopup->IsOpen(); }));
        }
        BackendSpy::Current().Return("IsOfferCompleted", {{"Completed", false}});
        ASSERT_NO_FATAL_FAILURE(PressWhenFocused(game, pad, "TAKE IT FREE"));
        ASSERT_TRUE(game.RunUntil([] { return !Menus().menuOfferPopup->IsOpen(); }));
        game.RunSeconds(0.5f);
        EXPECT_EQ(opened, std::vector<std::string>{offer.actionURL});
        EXPECT_EQ(game.Shows("No web browser could be opened"), !browserOpens);
        EXPECT_EQ(game.Shows(offer.actionURL), !browserOpens);
        EXPECT_EQ(game.Shows("WELCOME STARTER KIT"), !browserOpens) << "named after the offer";
        if (!browserOpens) {
            ASSERT_NO_FATAL_FAILURE(PressWhenFocused(game, pad, "OK"));
        }
        ASSERT_TRUE(game.RunUntil([] { return Menus().menuGameMode->IsInteractable(); }));
        EXPECT_EQ(PlayerAccount::Instance()->activeOffer, &offer) << "still to be taken";
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(Menus().menuRewardPopup->IsOpen());
    }
}

}  // namespace
}  // namespace dravelin
