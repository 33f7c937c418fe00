/*
 * Runs the account's side of a match without playing one: a match is selected, started through the
 * account, given a score by hand and finished. The tests then look at coins, statistics and the
 * last request sent. The fixture logs in first, since starting a match without a login only gives
 * an error. Spins and video rewards are tested here too, from prepared answers and title data.
 */
#include "account/account_fixture.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

class GameAccount : public AccountTest {
protected:
    GameAccount() {
        LogInQuietly();
        SelectMatch({});
    }

    /// Answers the callback that ran.
    std::string Start(int bet = 0, bool needsEnergy = true) {
        // The callbacks add to this text instead of replacing it, so two of them running would
        // give something like "ready1 energy" and fail the comparison.
        std::string heard;
        const auto shortOf = [&heard](const char* what) -> PlayerAccount::OnShortage {
            return [&heard, what](int amount) { heard += fmt::format("{} {}", amount, what); };
        };
        // Passing no energy callback marks a match that costs no energy. The callbacks refer to
        // the local text, so the answer has to be awaited before this function returns.
        Account().StartMatch(
            bet, [&] { heard += "ready"; }, shortOf("coins"),
            needsEnergy ? shortOf("energy") : nullptr,
            [&](const auto& error) { heard += error.errorMessage; });
        AwaitBackend(game);
        return heard;
    }

    Outcome Finish(int score1, int score2) {
        // The first place is unused, so that each team's score stands at the team's own number, 1
        // or 2.
        Profile().matchResults.score = {0, score1, score2};
        return Do([](auto done, auto failed) { Account().FinishMatch(0, done, failed); });
    }

    // Makes a new object on each call. The one in the profile and the one used to prepare the
    // event are the same event only by their contents.
    static std::shared_ptr<EventConfiguration> FairFight() {
        auto event = std::make_shared<EventConfiguration>();
        event->UniqueID = "DailyFairFight";
        event->Leaderboard = "EventDailyFairFight";
        event->Fee = 20;
        return event;
    }
};

TEST_F(GameAccount, AMatchStartsUnlessSomethingIsShort) {
    // Each start uses up one energy, so after as many starts as there was energy, the next one is
    // short of exactly 1.
    for (int passes = User().energy(); passes > 0; --passes) ASSERT_EQ(Start(), "ready");
    EXPECT_EQ(Start(), "1 energy");

    SelectMatch({.mode = GameMode::Online});
    Profile().selectedEventConfiguration = FairFight();
    EXPECT_EQ(Start(2500, false), "2500 coins");
    // The server's word on energy is ignored for a match that needs none. The level arrives as
    // text and is still read as a number.
    Spy().Return("StartMatch", {{"InsufficientEnergy", true}, {"PlayerLevel", "12.5"}});
    EXPECT_EQ(Start(50, false), "ready");
    EXPECT_EQ(Profile().playerLevel, 12.5f);
    EXPECT_EQ(Spy().sent.back().fields["Energy"], 0);

    Account().InvalidateSession();
    EXPECT_EQ(Start(), "Player not logged in");
}

TEST_F(GameAccount, AnEventCostsItsFeeOnceAndPaysOnce) {
    SelectMatch({.mode = GameMode::Event});
    Profile().selectedEventConfiguration = FairFight();
    const int coins = User().coins();
    bool ready = false;
    // The fee of 20 is taken once for this call and the start together. The flag is looked at only
    // after Start, which waits for the backend.
    Account().PrepareStartEvent(*FairFight(), false, [&] { ready = true; }, {}, {});
    ASSERT_EQ(Start(), "ready");
    EXPECT_TRUE(ready);
    EXPECT_EQ(User().coins(), coins - 20);

    ASSERT_EQ(Finish(1, 0).Text(), "success");
    EXPECT_EQ(Spy().sent.back().fields["Leaderboard"], "EventDailyFairFight");
    EXPECT_TRUE(User().DidPlayEvent("DailyFairFight"));
    const int paid = User().coins();
    // Compared with the coins from before the fee, so the prize has to be more than the 20 paid.
    EXPECT_GT(paid, coins);
    EXPECT_TRUE(Finish(1, 0).error.HasCode(1210));
    EXPECT_EQ(User().coins(), paid);
}

TEST_F(GameAccount, AMatchThatWasGivenUpIsReportedWithoutExperience) {
    ASSERT_EQ(Start(), "ready");
    Profile().matchResults.didGiveUp = true;
    Profile().matchResults.matchResultReason = MatchResult::MatchResultReason::GiveUp;
    ASSERT_EQ(Finish(0, 2).Text(), "success");
    const Json report = Spy().sent.back().fields;
    std::string keys;
    // The expected order is not alphabetical, so it depends on a Json type that keeps fields in
    // the order they were added. More fields may follow the last one named.
    for (const auto& [key, value] : report.items()) keys += key + " ";
    EXPECT_THAT(keys, testing::StartsWith(
                          "Difficulty Team1 Team2 Time GameMode Daily GiveUp GiveUpRemote Result "
                          "Score1 Score2 Stats1 Stats2 Trophies PriceMoney LastLeague League "
                          "RankedUp Rank LastRank XP LastXP Iteration"));
    EXPECT_EQ(report["XP"], 0);
    EXPECT_EQ(report["Result"], 3);
    EXPECT_EQ(User().xp(), 0);
    EXPECT_EQ(User().losesTotal(), 1);
}

TEST_F(GameAccount, OffersTheSpinThatTheServerPrepared) {
    // Between the request and its answer no spin is offered, even if the answer before had one.
    const auto receive = [&](const char* spins) {
        Spy().Return("UpdateSpins", {{"Spins", spins}});
        Account().SpinUpdateConfigurations();
        EXPECT_FALSE(Account().SpinGetSpinnable());
        AwaitBackend(game);
        return Account().SpinGetSpinnable();
    };
    EXPECT_EQ(receive(R"({"Free": {"CanSpin": true, "Pies": [{"Value": 5}]}})")->Pies.at(0).Value,
              5);
    const char* both = R"({"Free": {"CanSpin": true, "Pies": [{}]},
                          "Premium": {"CanSpin": true, "Pies": [{}]}})";
    // When both can be spun, the premium one goes first.
    EXPECT_TRUE(receive(both)->Premium);
    EXPECT_FALSE(receive(R"({"Free": {"CanSpin": true}, "Premium": 3})"));
    // With a single slice only target 0 exists, so 1 and -1 are both outside. A missing target is
    // fine with one slice, as in the first check, but not with none.
    for (const char* outside : {R"({"Free": {"CanSpin": true, "Target": 1, "Pies": [{}]}})",
                                R"({"Free": {"CanSpin": true, "Target": -1, "Pies": [{}]}})",
                                R"({"Free": {"CanSpin": true}})"}) {
        EXPECT_FALSE(receive(outside)) << "a target outside the slices offers no spin: " << outside;
    }
}

TEST_F(GameAccount, TheVideoRewardIsTheFirstOfTheHighestRankReached) {
    // Twelve steps of 10 XP each. Without XP not even rank 1 is reached, so there is no reward. 75
    // XP fill seven steps, enough for rank 5 but not for 10, and of the two entries for rank 5 the
    // first in the list is taken.
    ServeTitleData({{"XP", "[10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10]"},
                    {"VideoRewards", R"([{"MinRank": 1, "Reward": "a"}, {"MinRank": 10},
                        {"MinRank": 5, "Reward": "RewardVideoSmall"}, {"MinRank": 5}])"}});
    LogIn(game);
    EXPECT_FALSE(Account().GetVideoReward());
    User().userStatistics["XP"] = 75;
    EXPECT_EQ(Account().GetReward(Account().GetVideoReward()->Reward), &Item("RewardVideoSmall"));
}

}  // namespace
}  // namespace dravelin
