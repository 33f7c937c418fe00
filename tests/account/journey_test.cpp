/*
 * Plays whole account stories: a guest who buys, wins and restarts, a champion's season, a user
 * name that opens the same account from another data folder, and servers that die or fall silent.
 * WinLeagueMatch() takes a match from its selection to its payment and needs a season opened by
 * BeginSeason(). Do() and Buy() turn a call with callbacks into the text of its outcome. Where the
 * server has to outlive a game or end before it, the test starts one of its own and passes its
 * address to the driver.
 */
#include <chrono>

#include "account/account_fixture.h"
#include "data/items/store.h"
#include "data/seasons/season_manager.h"
#include "data/teams/team_manager.h"
#include "platform/system/files.h"
#include "support/loopback_server.h"
#include "support/match_driver.h"
#include "support/server_process.h"

// The game against the real server, with nothing in between.

namespace dravelin {
namespace {

using namespace std::chrono_literals;

// Looks the instance up at each call, so the tests hold no pointer of their own across a restart.
PlayerAccount& Account() { return *PlayerAccount::Instance(); }
SeasonManager& Seasons() { return *SeasonManager::Instance(); }
DivisionDefinition& CrownLeague() {
    return *GameProfile::Instance()->GetDivisionByID("Crown League");
}
TeamDefinition& OwnTeam() { return *CrownLeague().teams.front(); }

std::string Do(GameDriver& game, const auto& start) {
    // Lives on this stack frame while the callbacks report to it, so the backend is awaited before
    // the text is read and the frame goes away.
    Outcome outcome;
    start(outcome.OnSuccess(), outcome.OnError());
    AwaitBackend(game);
    return outcome.Text();
}

std::string Buy(GameDriver& game, const char* store, const char* item) {
    return Do(game, [&](auto done, auto failed) {
        Account().PurchaseItem(*Account().GetStore(store)->GetStoreItem(item), done, failed);
    });
}

/// Plays the next match of the league as the screens would, and wins it. Answers the shown prize.
int WinLeagueMatch(GameDriver& game) {
    GameProfile& profile = *GameProfile::Instance();
    // Asked for before the round is simulated, because after that the league stands at its next
    // round.
    const TeamDefinition* opponent = Seasons().getOpponent(CrownLeague(), OwnTeam());
    SelectMatch({.mode = GameMode::League, .home = OwnTeam().uniqueID, .away = opponent->uniqueID});
    profile.selectedDivisionDefinition = &CrownLeague();
    const auto start = [](auto ready, auto failed) {
        Account().StartMatch(
            0, ready, {}, [](int) {}, failed);
    };
    EXPECT_EQ(Do(game, start), "success");

    // The result of 2 to 1 has to agree with the figures given to simuRound() below, as the
    // profile and the league each keep their own record.
    profile.matchResults.score = {0, 2, 1};
    profile.matchResults.matchResultReason = MatchResult::MatchResultReason::Win;
    Seasons().simuRound(CrownLeague(), OwnTeam(), opponent, Team::Team1, 2, 1);
    Seasons().SaveDivision(CrownLeague());
    const int prize = profile.GetPrize(profile.selectedGameModeDefinition, nullptr, &CrownLeague(),
                                       &OwnTeam(), opponent, 1, false);
    // Sends the prize worked out above, so the amount returned is also the amount the tests expect
    // on the account.
    EXPECT_EQ(Do(game, [&](auto done, auto failed) { Account().FinishMatch(prize, done, failed); }),
              "success");
    return prize;
}

void BeginSeason() {
    Seasons().SetSeasonRunning(CrownLeague(), true);
    Seasons().SetSeasonTeam(CrownLeague(), nullptr, OwnTeam());
}

TEST(AccountJourney, AGuestBuysPlaysIsPaidAndFindsAllOfItAfterARestart) {
    // Created before the game, so it also hears the start and the first login; the test ends by
    // expecting no errors at all.
    const LogCapture log;
    GameDriver game;
    // A copy and not a reference, since the matches below change the live profile.
    const PlayerAccountProfile fresh = LogIn(game).userProfile;
    EXPECT_EQ(fresh.userDisplayName, "Guest_" + fresh.userPlayerAccountID);

    BeginSeason();
    const int prize = WinLeagueMatch(game);
    EXPECT_GT(prize, 0);
    EXPECT_EQ(Account().userProfile.wonCoinsTotal(), prize);
    EXPECT_GE(Account().userProfile.coins(), fresh.coins() + prize);
    EXPECT_EQ(Account().userProfile.energy(), fresh.energy() - 1);
    EXPECT_GT(Account().userProfile.xp(), 0);

    const auto* keeper = Items::Instance()->GetItemDefinitionByID("Bobble");
    int wins = 1;
    // Starts at 1 for the match already won and plays on until the item can be paid for. Ten wins
    // are the most; if that is still too little, the purchase below fails the test.
    for (; !keeper->IsFundable() && wins < 10; ++wins) WinLeagueMatch(game);
    const int saved = Account().userProfile.coins();
    ASSERT_EQ(Buy(game, "Characters", "Bobble"), "success");
    EXPECT_EQ(Account().userProfile.coins(), saved - keeper->catalogPrices.purchasePrice);
    // Players refer to the instance that was bought and not to the item's definition, and at(0)
    // throws if the purchase brought none.
    OwnTeam().players[0].Assign(keeper->instances.at(0).instanceId);
    TeamManager::Instance()->SaveTeam(OwnTeam());
    // The saved team has to reach the backend before the restart, or the comparison afterwards
    // would depend on timing.
    AwaitBackend(game);
    const PlayerAccountProfile before = Account().userProfile;
    const DivisionStats season = Seasons().storage.Division(CrownLeague());

    game.Restart();
    EXPECT_FALSE(Account().IsUserLoggedIn());
    // Read before the login, so this is the copy kept on the device.
    EXPECT_EQ(Account().GetOfflineCurrency("CN"), before.userVirtualCurrency.at("CN"));
    const PlayerAccountProfile& after = LogIn(game).userProfile;
    EXPECT_EQ(after.userPlayerAccountID, fresh.userPlayerAccountID);
    EXPECT_EQ(after.userVirtualCurrency, before.userVirtualCurrency);
    EXPECT_EQ(after.userStatistics, before.userStatistics);
    EXPECT_EQ(after.winsTotal(), wins);
    EXPECT_EQ(Seasons().storage.Division(CrownLeague()), season);
    // The count starts at round 1 and each match moves it on by one: after 4 wins it stands at 5.
    EXPECT_EQ(season.Round, wins + 1);
    EXPECT_EQ(OwnTeam().players[0].characterDefinition()->itemID, "Bobble");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(AccountJourney, AChampionIsPaidWhatTheGameWorkedOut) {
    // The spy is needed to read what the game sent with each finished match.
    GameDriver game({.prepare = BackendSpy::Install});
    LogIn(game);
    BeginSeason();
    int prizes = 0, xp = 0;
    // HasFailure() ends the loop when a match goes wrong, since a round that is never recorded
    // would never finish the season.
    while (!Seasons().isSeasonFinished(CrownLeague()) && !HasFailure()) {
        game.LeaveFor(5min);
        prizes += WinLeagueMatch(game);
        xp += BackendSpy::Current().FieldsOf("FinishedMatch").back()["XP"].get<int>();
    }
    const Json last = BackendSpy::Current().FieldsOf("FinishedMatch").back();
    EXPECT_EQ(last["DivisionFinishedRank"], 1);
    EXPECT_GT(last["DivisionFinishedPrize"], 0);
    // The prize for the division comes on top of the match prizes and is not part of what
    // WinLeagueMatch() returns. With ten matches at 50 coins and 200 for the division, the total
    // would be 700.
    EXPECT_EQ(Account().userProfile.wonCoinsTotal(),
              prizes + last["DivisionFinishedPrize"].get<int>());
    EXPECT_EQ(Account().userProfile.xp(), xp);
    EXPECT_EQ(Account().userProfile.rank(), last["Rank"]);
    EXPECT_TRUE(std::ranges::any_of(GameProfile::Instance()->trophyDefinitions, [](auto* trophy) {
        return trophy->division == &CrownLeague() && trophy->unlocked();
    }));
}

TEST(AccountJourney, AUserNameLeadsASecondDataFolderToTheSameAccount) {
    // Declared before the server and so destroyed after it: the folder must not vanish while the
    // process still uses it.
    const TemporaryFolder serverData;
    const ServerProcess server(serverData.Path(), ContentPath(""));
    const DriverOptions options{.game = {.serverUrl = server.Url()}};
    std::string id;
    int coins = 0;
    {
        // This game ends with its block, before the second one starts, while the server and its
        // accounts live on.
        GameDriver first(options);
        id = LogIn(first).userProfile.userPlayerAccountID;
        ASSERT_EQ(Buy(first, "Energy", "EnergyRefill"), "success");
        coins = Account().userProfile.coins();
        const auto registerAnna = [](auto done, auto failed) {
            Account().AddBrenvoltixID("anna", "left instep", "anna@example.org", done, failed);
        };
        ASSERT_EQ(Do(first, registerAnna), "success");
        EXPECT_FALSE(Account().IsGuest());
    }

    const LogCapture log;
    GameDriver second(options);
    // The new data folder knows nothing of the first, so it gets a guest account of its own.
    EXPECT_NE(LogIn(second).userProfile.userPlayerAccountID, id);
    const auto logInWith = [&](const char* password) {
        return Do(second, [&](auto done, auto failed) {
            Account().LoginWithBrenvoltixID("anna", password, done, failed);
        });
    };
    EXPECT_THAT(logInWith("right instep"), testing::HasSubstr("password"));
    // A wrong password does not cost the player the session already open.
    EXPECT_TRUE(Account().IsUserLoggedIn() && Account().IsGuest());
    ASSERT_EQ(logInWith("left instep"), "success");
    // Both the right and the wrong password contain "instep", so one search covers the two
    // attempts.
    for (const std::string& secret : {std::string("instep"), Backend::Current().sessionTicket,
                                      GameEnginePlayerAccountBackend::Instance()->GetDeviceID()}) {
        EXPECT_FALSE(log.Contains(secret));
    }

    second.Restart();
    // The restart keeps the account that was last logged in, so no password is asked for again.
    EXPECT_EQ(LogIn(second).userProfile.userPlayerAccountID, id);
    EXPECT_EQ(Account().userProfile.userDisplayName, "anna");
    EXPECT_EQ(Account().userProfile.coins(), coins);

    ASSERT_EQ(Do(second, [](auto done, auto failed) { Account().LogOut(done, failed); }),
              "success");
    EXPECT_TRUE(Account().IsUserLoggedIn() && Account().IsGuest());
    // Logging out leads to a guest with another id and not back into the named account.
    EXPECT_NE(Account().userProfile.userPlayerAccountID, id);
}

TEST(AccountJourney, AServerThatDiesLeavesThePlayerWithTheOfflineCopy) {
    const TemporaryFolder serverData;
    ServerProcess server(serverData.Path(), ContentPath(""));
    GameDriver game({.game = {.serverUrl = server.Url()}});
    // Copied while the server is alive, to compare with what is left afterwards.
    const PlayerAccountProfile user = LogIn(game).userProfile;
    server.Kill();

    EXPECT_EQ(Buy(game, "Energy", "EnergyRefill"), "Cannot reach the server");
    EXPECT_EQ(Account().userProfile.userVirtualCurrency, user.userVirtualCurrency);
    // A server out of reach says nothing about the session, so it is not taken for an invalid one.
    EXPECT_FALSE(Account().IsSessionInValid());

    EXPECT_THROW(LogIn(game), std::runtime_error);
    EXPECT_FALSE(Account().IsUserLoggedIn());
    // Without a login the energy system is off, while the name and the coins come from the offline
    // copy.
    EXPECT_FALSE(Account().UseEnergySystem());
    EXPECT_EQ(Account().GetOfflineUserDisplayName(), user.userDisplayName);
    EXPECT_EQ(Account().GetOfflineCurrency("CN"), user.coins());
}

TEST(AccountJourney, ASilentServerEndsTheLoginAfterOneTimeLimit) {
    LoopbackServer server;
    // The first step of the login is answered at once. The function call that follows hangs for a
    // minute, far beyond the limit, so nothing but the limit can end it.
    server.Serve("/api/LoginWithDevice", {R"({"BackendId": "A1", "SessionTicket": "t"})"});
    server.Serve("/api/CallFunction", {.body = "{}", .delay = 1min});
    GameDriver game({.game = {.serverUrl = server.Url()}, .prepare = BackendSpy::Install});
    // Checks the usual limit before the next line shortens it to keep the test quick.
    EXPECT_LT(BackendSpy::Current().timeLimit, 10s);
    BackendSpy::Current().timeLimit = 500ms;

    EXPECT_THAT([&] { LogIn(game); }, testing::ThrowsMessage<std::runtime_error>(
                                          testing::HasSubstr("Cannot reach the server")));
    EXPECT_FALSE(Account().IsUserLoggedIn());
}

}  // namespace
}  // namespace dravelin
