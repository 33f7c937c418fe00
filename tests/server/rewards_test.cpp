/*
 * Follows Ann's gift Welcome and her offers Starter and Veteran from her inventory to their
 * payment. ConsumeReward collects or clears a gift by its instance id, while PerformOffer takes an
 * offer by its item id. The tests read balances, statistics and items back from the server after a
 * call, so they check what was stored as well as what was answered. The fixture is built anew for
 * each test, so no payment carries over.
 */
#include "server_fixture.h"

// A new player's welcome gift and offers, and what collecting and taking them pays.

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using ServerRewards = ServerTest;

TEST_F(ServerRewards, ANewPlayersGiftIsPaidOnceFromTheCatalogWhenItIsCollected) {
    const Json gift = Instance("Welcome");
    ASSERT_FALSE(gift.is_null()) << "every new player has one";
    // Each value of the record is a piece of JSON, for the game to join and read.
    const Json record = gift["CustomData"];
    // Title holds JSON text with its own quotes; a bare Hi would make the parser throw.
    EXPECT_EQ(Json::parse(record["Title"].get<std::string>()), "Hi");
    EXPECT_EQ(Json::parse(record["Currency"].get<std::string>()), Json({{"CN", 20}, {"XP", 40}}));
    EXPECT_EQ(Json::parse(record["Items"].get<std::string>()), Json({"Pip"}));
    EXPECT_FALSE(record.contains("Button"));
    EXPECT_EQ(Balance("CN"), 1000) << "nothing is paid before it is collected";

    const Json id = gift["ItemInstanceId"];
    auto bob = LoggedIn("bob");
    // Ann's instance id means nothing in Bob's inventory, and his failed try must leave her gift
    // for the next call.
    EXPECT_EQ(ErrorOf(bob.Run("ConsumeReward", {{"ItemInstanceID", id}})), "NotFound");
    const Json paid = ann.Run("ConsumeReward", {{"ItemInstanceID", id}});
    ASSERT_TRUE(paid.contains("UserInventory"));
    // The answer carries the balance after payment: 1000 + 20 = 1020. The gift's XP goes to a
    // statistic instead.
    EXPECT_EQ(paid["UserInventory"]["VirtualCurrency"]["CN"], 1020);
    EXPECT_EQ(Statistic("XP"), 40);
    EXPECT_FALSE(Instance("Pip").is_null());
    EXPECT_TRUE(Instance("Welcome").is_null());
    EXPECT_EQ(ErrorOf(ann.Run("ConsumeReward", {{"ItemInstanceID", id}})), "NotFound");
    EXPECT_EQ(Balance("CN"), 1020);
}

TEST_F(ServerRewards, ClearsAwayARedeemedRewardWithoutPayingAndRefusesWhatIsNoReward) {
    const Json starter = Instance("Starter")["ItemInstanceId"];
    // Starter is in the inventory too, but its catalog entry has an Offer and no Reward.
    EXPECT_EQ(ErrorOf(ann.Run("ConsumeReward", {{"ItemInstanceID", starter}})), "NotAllowed");
    EXPECT_EQ(ErrorOf(ann.Run("ConsumeReward")), "InvalidArgument");
    EXPECT_EQ(ErrorOf(ann.Run("ConsumeReward", {{"ItemInstanceID", 7}})), "InvalidArgument");
    const Json gift = Instance("Welcome")["ItemInstanceId"];
    EXPECT_EQ(ErrorOf(ann.Run("ConsumeReward", {{"ItemInstanceID", gift}, {"NoRedeem", "yes"}})),
              "InvalidArgument");
    ann.Run("ConsumeReward", {{"ItemInstanceID", gift}, {"NoRedeem", true}});
    EXPECT_TRUE(Instance("Welcome").is_null());
    EXPECT_EQ(Balance("CN"), 1000);
    EXPECT_EQ(Statistic("XP"), 0);
    EXPECT_FALSE(Instance("Starter").is_null());
}

TEST_F(ServerRewards, AnOfferIsTakenOnceItsTaskIsDoneAndPaysItsBundleOnce) {
    const auto completed = [&](const char* offer) {
        return ann.Run("IsOfferCompleted", {{"ItemId", offer}})["Completed"];
    };
    EXPECT_EQ(completed("Starter"), true) << "it has no task";
    // Veteran needs the statistic Wins to reach 1, and Ann has won nothing.
    EXPECT_EQ(completed("Veteran"), false) << "it asks for a win";
    EXPECT_EQ(ErrorOf(ann.Run("PerformOffer", {{"ItemId", "Veteran"}})), "NotAllowed");
    EXPECT_EQ(Balance("CA"), 0);

    const Json taken = ann.Run("PerformOffer", {{"ItemId", "Starter"}});
    EXPECT_EQ(taken["Result"], true);
    // The bundle comes from rewards.json: 1000 + 30 = 1030.
    EXPECT_EQ(taken["UserInventory"]["VirtualCurrency"]["CN"], 1030);
    EXPECT_FALSE(Instance("Pip").is_null());
    EXPECT_TRUE(Instance("Starter").is_null());
    EXPECT_EQ(ErrorOf(ann.Run("PerformOffer", {{"ItemId", "Starter"}})), "NotFound");
    EXPECT_EQ(ErrorOf(ann.Run("IsOfferCompleted", {{"ItemId", "Starter"}})), "NotFound");
    EXPECT_EQ(Balance("CN"), 1030);

    // Ann owns both, Pip since she took Starter, so the refusal is about their kind. An item she
    // lacks gives NotFound.
    for (const char* wrong : {"Pip", "Welcome"}) {
        EXPECT_EQ(ErrorOf(ann.Run("PerformOffer", {{"ItemId", wrong}})), "NotAllowed") << wrong;
    }
    EXPECT_EQ(ErrorOf(ann.Run("PerformOffer", {{"ItemId", "Nothing"}})), "NotFound");
}

TEST_F(ServerRewards, AnOfferShownOnceNoLongerPopsUpAndEndsWithItsTime) {
    const Json starter = Instance("Starter");
    EXPECT_FALSE(starter["CustomData"].contains("Shown"));
    EXPECT_TRUE(starter.contains("Expiration"));
    // This function spells its argument ItemInstanceId, whereas ConsumeReward takes
    // ItemInstanceID.
    ann.Run("ShowOffer", {{"ItemInstanceId", starter["ItemInstanceId"]},
                          {"RequestedFromOfferButton", false},
                          {"CurrentMenu", "MenuGameMode"}});
    EXPECT_EQ(Instance("Starter")["CustomData"]["Shown"], "true");
    const Json gift = Instance("Welcome")["ItemInstanceId"];
    EXPECT_EQ(ErrorOf(ann.Run("ShowOffer", {{"ItemInstanceId", gift}})), "NotAllowed");
    EXPECT_EQ(
        ErrorOf(LoggedIn("bob").Run("ShowOffer", {{"ItemInstanceId", starter["ItemInstanceId"]}})),
        "NotFound");

    // Starter lasts 600 s in the catalog and the clock moves only here, so 601 s is just past its
    // end.
    Wait(601s);
    EXPECT_TRUE(Instance("Starter").is_null());
    EXPECT_EQ(ErrorOf(ann.Run("PerformOffer", {{"ItemId", "Starter"}})), "NotFound");
}

}  // namespace
}  // namespace dravelin
