/*
 * Checks the pacing of interstitials, the confirming of rewarded videos, the stored consent and
 * the answers to push messages. Pacing goes by the play time that the game sends and by the
 * server's clock since an advert was last reported as shown. A rewarded video is a pair of calls,
 * a request and then one confirmation with the same tag.
 */
#include "server_fixture.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

class ServerAdverts : public ServerTest {
protected:
    Json ShouldShow(int playTime) {
        return ann.Run("ShouldShowInterstitial",
                       {{"Tag", "Hub"}, {"SessionTime", 10}, {"PlayTime", playTime}});
    }
    bool Due(int playTime) { return ShouldShow(playTime)["Show"].get<bool>(); }
};

TEST_F(ServerAdverts, LeaveANewPlayerAloneThenShowAtMostOneInTwentyMinutes) {
    // The text is compared, so the order of the members counts as well.
    EXPECT_EQ(ShouldShow(0).dump(), R"({"Show":false,"Rewarded":false})");
    EXPECT_FALSE(Due(60 * 60 - 1)) << "the first hour is quiet";
    EXPECT_TRUE(Due(60 * 60));
    EXPECT_TRUE(Due(60 * 60)) << "asking is not showing";

    EXPECT_EQ(ann.Run("DidShowInterstitial", {{"Tag", "Hub"}}), Json::object());
    struct Case {
        std::chrono::seconds wait;
        bool due;
    };
    // The waits add up: nothing is due after 0:00, 19:00 and 19:59 minutes, and an advert is at
    // 20:00. Three hours of play keep the quiet first hour out of it.
    for (const Case c : {Case{0s, false}, {19min, false}, {59s, false}, {1s, true}}) {
        Wait(c.wait);
        EXPECT_EQ(Due(3 * 3600), c.due) << c.wait.count() << " s more";
    }
    Restart();
    EXPECT_TRUE(Due(3 * 3600)) << "the last advert is remembered across a restart";
}

TEST_F(ServerAdverts, RefuseAPacingRequestWithoutItsTimes) {
    // In turn, the play time is missing, the play time is negative, and the tag is missing.
    for (const Json& arguments : {Json{{"Tag", "Hub"}, {"SessionTime", 1}},
                                  Json{{"Tag", "Hub"}, {"SessionTime", 1}, {"PlayTime", -5}},
                                  Json{{"SessionTime", 1}, {"PlayTime", 5}}}) {
        EXPECT_EQ(ErrorOf(ann.Run("ShouldShowInterstitial", arguments)), "InvalidArgument")
            << arguments.dump();
    }
}

TEST_F(ServerAdverts, ConfirmOnlyTheRewardedVideoThatWasAskedFor) {
    EXPECT_EQ(ErrorOf(ann.Run("RewardedVideoWatched", {{"Tag", "Shop"}})), "NotFound");
    EXPECT_EQ(ann.Run("RequestRewardedVideo", {{"Tag", "Shop"}}).dump(),
              R"({"NoInventory":false})");
    // A confirmation for another tag is refused and leaves the open request in place, so the one
    // for Shop still succeeds after it.
    EXPECT_EQ(ErrorOf(ann.Run("RewardedVideoWatched", {{"Tag", "Header"}})), "NotFound");
    EXPECT_EQ(ann.Run("RewardedVideoWatched", {{"Tag", "Shop"}}), Json::object());
    EXPECT_EQ(ErrorOf(ann.Run("RewardedVideoWatched", {{"Tag", "Shop"}})), "NotFound")
        << "one video is confirmed once";
}

TEST_F(ServerAdverts, ConsentIsAlwaysAnsweredAndKeptForEachPlayer) {
    const auto consentOf = [](WireClient& player) {
        const Json answer = player.Run("GetConsent");
        EXPECT_TRUE(answer.contains("Consent")) << answer.dump();
        // The consent comes as JSON text inside the answer, hence the second parse. A missing
        // field is read as null, so that the test reports a difference instead of stopping on an
        // exception.
        return Json::parse(answer.value("Consent", std::string("null")));
    };
    const Json none = {{"ConsentGivenAds", false}, {"ConsentGivenPolicy", false}};
    EXPECT_EQ(consentOf(ann), none) << "a player who has not chosen has given nothing";

    EXPECT_EQ(ann.Run("SetConsent", {{"ConsentGivenAds", false}, {"ConsentGivenPolicy", true}}),
              Json::object());
    const Json chosen = {{"ConsentGivenAds", false}, {"ConsentGivenPolicy", true}};
    EXPECT_EQ(consentOf(ann), chosen);
    WireClient bob = LoggedIn("bob");
    EXPECT_EQ(consentOf(bob), none) << "one player's choice is not another's";
    Restart();
    ann.LogIn("ann");
    EXPECT_EQ(consentOf(ann), chosen) << "kept across a restart";

    EXPECT_EQ(ErrorOf(ann.Run("SetConsent", {{"ConsentGivenAds", "yes"}})), "InvalidArgument");
    EXPECT_EQ(consentOf(ann), chosen) << "a refused choice changes nothing";
}

TEST_F(ServerAdverts, PushMessagesAreForPlayersWhoExistAndAreNotDelivered) {
    WireClient bob(ann.url);
    bob.LogIn("bob");
    // A push to a player who exists is no error although it is not delivered, which the answer
    // tells the game. An unknown receiver and a text of 201 characters are errors.
    EXPECT_EQ(ann.Run("SendPushNotification",
                      {{"OtherPlayerID", bob.playerId}, {"Message", "Ann wants to challenge you!"}})
                  .dump(),
              R"({"Delivered":false})");
    EXPECT_EQ(ErrorOf(ann.Run("SendPushNotification",
                              {{"OtherPlayerID", "nobody"}, {"Message", "Hello"}})),
              "NotAllowed");
    EXPECT_EQ(ErrorOf(ann.Run("SendPushNotification", {{"OtherPlayerID", bob.playerId},
                                                       {"Message", std::string(201, 'x')}})),
              "InvalidArgument");
}

}  // namespace
}  // namespace dravelin
