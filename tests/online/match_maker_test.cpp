/*
 * Drives a MatchMaker through rule lists placed in the account's title data and reads the outcome
 * from a fake realtime service: the search filters it was sent and the rooms it holds. The network
 * manager and the account are singletons, reached through the game that the fixture boots. A test
 * connects first, then makes the MatchMaker, calls Start for the first rule and Iterate for each
 * further one, and runs frames in between so that requests and replies get through.
 */
#include "online/match_maker.h"

#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "online/network_manager.h"
#include "support/fake_realtime.h"
#include "support/game_driver.h"

namespace dravelin {
namespace {

using Rule = PlayerAccountTitleDataMatchMakerRule;

/// A player of rank 0 on the master server of the fake service, with these rules in title data.
class MatchMakerTest : public testing::Test {
protected:
    // Stands before the game, because a default initialiser that ran after the boot would set the
    // pointer back to null.
    FakeRealtimeService* service = nullptr;
    GameDriver game{{.prepare = [this] { service = &FakeRealtimeService::Install(); }}};
    NetworkManager& manager = *NetworkManager::Instance();

    void Connect(std::vector<Rule> rules) {
        PlayerAccount::Instance()->titleData.MatchMaker.Rules = std::move(rules);
        PlayerAccount::Instance()->userProfile.userStatistics["XP"] = 0;
        manager.Connect();
        game.RunFrames(2);
        ASSERT_TRUE(manager.IsConnectedAndReady());
    }
    int MaxRank() const {
        return manager.rankDefinition ? manager.rankDefinition->maxRank()
                                      : GameProfile::Instance()->rankDefinition.maxRank();
    }
};

TEST_F(MatchMakerTest, FindsInAWindowAboveTheOwnRankThatTheRankTableCaps) {
    const int rank = GameProfile::Instance()->rankDefinition.xpToRank(0);
    // The first window starts at rank - 5 + 1, which is -1 even for rank 3, so the filter has to
    // be raised to 0.
    ASSERT_LT(rank, 4);
    Connect({{.Type = "Find", .Range = {-5, 1}}, {.Type = "Find", .Range = {-2, 100000}}});
    MatchMaker matchMaker;
    matchMaker.Start();
    // No room matches, and the next rule follows, as the battle screen has it.
    game.RunFrames(2);
    matchMaker.Iterate();
    game.RunFrames(2);
    ASSERT_EQ(service->filters.size(), 2u);
    // Rooms carry their host's rank, so the window lies one above the player's own.
    EXPECT_EQ(service->filters[0],
              "(C0 >= 0 AND C0 <= " + std::to_string(std::min(rank + 2, MaxRank())) + ")");
    EXPECT_EQ(service->filters[1], "(C0 >= 0 AND C0 <= " + std::to_string(MaxRank()) + ")");
}

TEST_F(MatchMakerTest, OnceTheRulesHaveRunOutItHostsForGood) {
    Connect({{.Type = "Find", .Range = {0, 0}}});
    MatchMaker matchMaker;
    matchMaker.Start();
    game.RunFrames(2);
    EXPECT_TRUE(service->Rooms().empty());
    matchMaker.Iterate();
    game.RunFrames(2);
    EXPECT_TRUE(matchMaker.hostingRoom);
    ASSERT_EQ(service->Rooms().size(), 1u);
    // A further step after the last rule must neither open a second room nor search again, hence
    // one room and still one filter.
    matchMaker.Iterate();
    game.RunFrames(2);
    EXPECT_EQ(service->Rooms().size(), 1u) << "a device that hosts for good stays in its room";
    EXPECT_EQ(service->filters.size(), 1u);
}

TEST_F(MatchMakerTest, AHostedRoomIsLeftOnceItsTimeIsUpAndAnUnknownRuleStops) {
    Connect({{.Type = "Host", .Time = 1}, {.Type = "Wait"}});
    MatchMaker matchMaker;
    matchMaker.Start();
    game.RunFrames(2);
    ASSERT_TRUE(manager.localPlayer) << "the room was joined";
    // The test calls OnFrame itself beside each game frame, so that the hosting time and the game
    // advance together.
    for (int frame = 0; frame < 50; ++frame) {
        matchMaker.OnFrame();
        game.RunFrames();
    }
    const RealtimeClient& client = *manager.Realtime();
    EXPECT_TRUE(client.InRoom()) << "not before its second is up";
    for (int frame = 0; frame < 20; ++frame) {
        matchMaker.OnFrame();
        game.RunFrames();
    }
    game.RunFrames(2);
    EXPECT_FALSE(client.InRoom());
    EXPECT_TRUE(manager.IsConnectedAndReady()) << "back on the master server";
    matchMaker.Iterate();
    game.RunFrames(2);
    EXPECT_EQ(matchMaker.currentRule->Type, "Wait");
    // Neither Host nor the unknown Wait searches, so the service has seen no filter.
    EXPECT_TRUE(service->filters.empty());
    EXPECT_FALSE(matchMaker.hostingRoom);
}

}  // namespace
}  // namespace dravelin
