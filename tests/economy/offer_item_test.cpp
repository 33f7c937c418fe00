/*
 * Tests how an offer reads its layout from the catalog's custom data, and when it may pop up by
 * itself. The parsers are tried on plain text first, then whole offers built by Received, and last
 * the welcome offer of a logged-in player. That last test goes from the first popup through a new
 * login to a second instance, and each step relies on the state left by the one before.
 */
#include "economy/offers/offer_item.h"

#include "account/account_fixture.h"
#include "framework/core/defs.h"
#include "support/menu_steps.h"

namespace dravelin {
namespace {

class OfferItem : public AccountTest {
protected:
    // Past the title screen, which fetches the catalog with the offers' layouts.
    OfferItem() : AccountTest(WithMenus()) {
        PassTheGate(game);
        AwaitBackend(game);
        // Requests sent while logging in are dropped, so a test finds only its own in the spy.
        Spy().sent.clear();
    }

    static GameEngineOfferItem& Welcome() {
        // A cast to a reference throws if the item is not an offer, so a wrong catalog entry fails
        // here and not at a later use.
        return dynamic_cast<GameEngineOfferItem&>(Item("OfferWelcome"));
    }
};

// Feeds an offer one catalog record directly, with the data as JSON text, so a layout can be
// tested without putting it on the server.
std::unique_ptr<GameEngineOfferItem> Received(const Json& customData) {
    auto offer = std::make_unique<GameEngineOfferItem>();
    CatalogItem record;
    record.ItemId = "Deal";
    record.CustomData = customData.dump();
    offer->OnCatalogItemReceived(record);
    return offer;
}

TEST(OfferLayout, ReadsVectorsAndColoursAsTheCatalogWritesThem) {
    EXPECT_EQ(ParseOfferVector("-16, 8.5"), Vec2(-16, 8.5f));
    // The last two digits are the opacity: hex 80 is 128, so 128 / 255, about half.
    EXPECT_EQ(ParseOfferColor("#FF000080"), Color(1, 0, 0, 128 / 255.f));
    EXPECT_EQ(ParseOfferColor("white"), kWhite);
    // A vector needs exactly two numbers; one, three, letters or nothing give no value instead of
    // a partly filled one.
    for (const char* wrong : {"16", "a,b", "1,2,3", ""}) {
        EXPECT_EQ(ParseOfferVector(wrong), std::nullopt) << wrong;
    }
    for (const char* wrong : {"#FFF", "#GG0000", "mauve"}) {
        EXPECT_EQ(ParseOfferColor(wrong), std::nullopt) << wrong;
    }
}

TEST_F(OfferItem, TakesItsLayoutFromTheCatalogAndKeepsTheDefaultsOfWhatItLacks) {
    const auto plain = Received(Json::object());
    EXPECT_EQ(plain->itemType, ItemType::Offer);
    EXPECT_EQ(plain->stringButtonTemplate, "#PRICE#");
    EXPECT_EQ(plain->stringTimeTemplate, "#TIME#");
    EXPECT_EQ(plain->rectButton.anchorMin, Vec2(1, 0));
    EXPECT_EQ(plain->rectButton.colorBackground, Defs::colorGreen);
    EXPECT_EQ(plain->rectTime.colorBackground, Defs::colorRed);
    EXPECT_EQ(plain->rectTimeLabel.pivot, Vec2(0.5f, 0));

    const auto laidOut = Received({{"ActionURL", "https://a.example"},
                                   {"ActionURL_Android", "https://b.example"},
                                   {"PositionButton", "-16,16"},
                                   {"PivotTime", "broken"},
                                   {"ColorBackgroundTime", "#0A1430"},
                                   {"ColorTimeLabel", "yellow"},
                                   {"TimeText", "ENDS IN #TIME#"},
                                   {"HideTimer", "True"},
                                   {"HideButtonTimer", "no"}});
    const GameEngineOfferItem& laid = *laidOut;
    // The address with the platform's suffix wins over the general one when both are given.
    EXPECT_EQ(laid.actionURL, "https://b.example");
    EXPECT_EQ(laid.rectButton.position, Vec2(-16, 16));
    EXPECT_EQ(laid.rectTime.pivot, Vec2(0, 0)) << "what cannot be read keeps the default";
    EXPECT_EQ(laid.rectTime.colorBackground, Color::Hex(0x0A1430));
    EXPECT_NE(laid.rectTimeLabel.colorText, kWhite);
    EXPECT_EQ(laid.stringTimeTemplate, "ENDS IN #TIME#");
    EXPECT_EQ(laid.stringButtonTemplate, "#PRICE#");
    EXPECT_TRUE(laid.hideTimer);
    EXPECT_FALSE(laid.hideButtonTimer);
}

TEST_F(OfferItem, FetchesItsPicturesFromTheServerAndPopsUpByItselfOnlyOncePerInstance) {
    GameEngineOfferItem& offer = Welcome();
    ASSERT_EQ(offer.instancesCount(), 1) << "a new player's starter offer";
    ASSERT_TRUE(game.RunUntil([&] { return offer.spriteImage && offer.spriteButtonImage; }));
    EXPECT_TRUE(offer.IsEgliable(true));
    EXPECT_TRUE(offer.ShouldPopup());
    EXPECT_EQ(Account().GetPopupableOffer(), &offer);

    // Reports the popup as shown: the offer stops asking at once, and exactly one ShowOffer
    // request carries the instance's id.
    offer.OnOfferShow(Json::object());
    EXPECT_FALSE(offer.ShouldPopup());
    AwaitBackend(game);
    const auto shown = Spy().FieldsOf("ShowOffer");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["ItemInstanceId"], offer.instances[0].instanceId);

    // The next login brings the instance marked as seen: it waits for the offer button.
    LogIn(game);
    EXPECT_EQ(offer.instances[0].customData.at("Shown"), "true");
    // Clears the offer's own memory of having popped up, so that the refusal must come from the
    // "Shown" mark on the instance.
    offer.didPopup = false;
    offer.Prepare();
    EXPECT_FALSE(offer.ShouldPopup());
    EXPECT_TRUE(offer.IsEgliable(true));

    // Another instance of the same offer may pop up again.
    offer.instances[0].instanceId = "another";
    offer.instances[0].customData.clear();
    offer.Prepare();
    EXPECT_TRUE(offer.ShouldPopup());
}

}  // namespace
}  // namespace dravelin
