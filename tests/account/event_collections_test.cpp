/*
 * Checks when event collections expire, lock, disable and count as new, and how the account
 * refreshes its list of them. The earlier tests build single collections with Resetting() and ask
 * them directly. The last two drive the account against the backend and compare the broadcasts,
 * and in one case the requests, with the changes made. Both let the traffic of the login settle
 * first, since a late answer to it would otherwise be counted as theirs.
 */
#include <chrono>

#include "account/account_fixture.h"
#include "account/player_account.h"
#include "economy/events/event_collection.h"
#include "platform/scene/engine.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

class EventCollections : public AccountTest {
protected:
    static UtcTime Now() { return Engine::Get<Clock>().UtcNow(); }
    static std::vector<EventCollection>& Current() { return *Account().titleData.EventCollections; }

    // Counts over all that the spy still holds, so a test that wants its own requests alone clears
    // Spy().sent first.
    int Requests() const {
        const std::vector<std::string> names = Spy().Names();
        return static_cast<int>(std::ranges::count(names, "GetEventCollections"));
    }

    /// Counts the broadcasts of new collections from now on.
    int& CountBroadcasts() {
        // The counter is a member and comes back by reference, so a test subscribes once and then
        // reads the current number at any later point.
        PlayerAccount::onEventCollectionsUpdated().Subscribe(*this, [this] { ++broadcasts_; });
        return broadcasts_;
    }

private:
    int broadcasts_ = 0;
};

// A null resetNext does not make a collection permanent: Reset is "Day" here in any case, and a
// test that wants one without resets sets it to "Never" itself.
EventCollection Resetting(std::string name, std::optional<UtcTime> resetNext) {
    EventCollection collection;
    collection.Name = std::move(name);
    collection.Reset = "Day";
    collection.ResetNext = resetNext;
    return collection;
}

TEST_F(EventCollections, ExpireAtTheirResetAndSayItOnce) {
    LogInQuietly();
    EventCollection never = Resetting("Forever", std::nullopt);
    never.Reset = "Never";
    // The same board makes a resetting collection expired further down, so a Reset of "Never"
    // outweighs whatever the boards say.
    never.EventConfigurations.emplace_back().Leaderboard = "NoBoardYet";
    EXPECT_FALSE(never.HasExpired()) << "whatever its board says";
    EXPECT_FALSE(never.HasJustExpired());

    EventCollection past = Resetting("Yesterday", Now() - 1s);
    // Asked before and after HasJustExpired() to show that the two differ: HasExpired() is a state
    // that can be read again and again, while HasJustExpired() gives true once and then false, so
    // a caller has to act on the first true.
    EXPECT_TRUE(past.HasExpired());
    EXPECT_TRUE(past.HasJustExpired());
    EXPECT_FALSE(past.HasJustExpired());
    EXPECT_TRUE(past.HasExpired());

    // A board of unknown reset counts as expired in a collection that resets.
    EventCollection future = Resetting("Tomorrow", Now() + 1h);
    EXPECT_FALSE(future.HasExpired());
    future.EventConfigurations.emplace_back().Leaderboard = "NoBoardYet";
    EXPECT_TRUE(future.HasExpired());
}

TEST_F(EventCollections, RulesLockOrDisableByRankAndCoins) {
    LogInQuietly();
    // The limits are taken from the logged-in user, so the rows sit right at the edge whatever
    // rank and coins a new guest starts with.
    const int rank = User().rank();
    const int coins = User().coins();
    struct Case {
        const char *family, *type, *condition;
        int value;
        bool locked, disabled;
    };
    // Both comparisons are strict. For a user of rank 5, "Lower" with 6 locks because 5 < 6,
    // "Higher" with 4 locks because 5 > 4, and either with 5 leaves the collection open. The last
    // two rows hold a family and a condition that match nothing, and such a rule has no effect.
    for (const Case& c : {
             Case{"Rank", "Lock", "Lower", rank + 1, true, false},
             {"Rank", "Lock", "Lower", rank, false, false},
             {"Rank", "Lock", "Higher", rank - 1, true, false},
             {"Rank", "Lock", "Higher", rank, false, false},
             {"Coins", "Disable", "Lower", coins + 1, false, true},
             {"Coins", "Disable", "Higher", coins + 1, false, false},
             {"Generic", "Lock", "True", 0, true, false},
             {"Generic", "Lock", "False", 0, false, false},
             // Family value 0: disabled in every build but a debug one.
             {"Generic", "Disable", "DebugBuild", 0, false, true},
             {"Weather", "Lock", "True", 0, false, false},
             {"Rank", "Lock", "Sideways", 0, false, false},
         }) {
        EventCollection collection = Resetting("Ruled", Now() + 1h);
        collection.LockRules.push_back({c.family, c.type, c.condition, c.value});
        // IsLocked() fills this in by reference. It starts as null in each round, so a rule left
        // over from an earlier row cannot pass for an answer.
        const auto* rule = static_cast<const EventCollection::LockRule*>(nullptr);
        EXPECT_EQ(collection.IsLocked(rule), c.locked)
            << c.family << " " << c.type << " " << c.condition << " " << c.value;
        // The rule is handed out together with a true answer and stays null otherwise, so callers
        // test the answer before they read it.
        EXPECT_EQ(rule != nullptr, c.locked);
        // Asked for each row as well, because a rule of type "Lock" must not disable and one of
        // type "Disable" must not lock.
        EXPECT_EQ(collection.IsDisabled(), c.disabled)
            << c.family << " " << c.type << " " << c.condition << " " << c.value;
    }
}

TEST_F(EventCollections, ADebugBuildLocksAndDisablesNothing) {
    LogInQuietly();
    EventCollection collection = Resetting("Ruled", Now() + 1h);
    collection.LockRules = {{"Generic", "Lock", "True", 0}, {"Generic", "Disable", "True", 0}};
    Profile().isDebugBuild = true;
    EXPECT_FALSE(collection.IsLocked());
    EXPECT_FALSE(collection.IsDisabled());
    // The flag is read at each call and the rules are left as they were, so the lock is back as
    // soon as the flag is gone.
    Profile().isDebugBuild = false;
    EXPECT_TRUE(collection.IsLocked());
}

TEST_F(EventCollections, RememberWhetherTheyAreNewAndWhenTheyWereLastPlayed) {
    LogInQuietly();
    EventCollection collection = Resetting("Marked", Now() + 1h);
    EXPECT_TRUE(collection.IsNew());
    collection.SetNew(false);
    EXPECT_FALSE(collection.IsNew());

    // A collection that was never played counts as newer, so the first visit needs no special
    // case.
    EXPECT_TRUE(collection.IsNewerThanLastPlayedResetTime());
    collection.SetLastPlayedResetTime();
    EXPECT_FALSE(collection.IsNewerThanLastPlayedResetTime());
    // Moves the reset on by a day, from one hour ahead to 25, which is how the next period looks
    // to a collection whose mark still holds the earlier time.
    collection.ResetNext = Now() + 25h;
    EXPECT_TRUE(collection.IsNewerThanLastPlayedResetTime()) << "it has reset since";

    EventCollection never = Resetting("Unmarked", std::nullopt);
    never.Reset = "Never";
    // Works without a reset time too: once marked as played, there is no later reset that could
    // make it newer again.
    never.SetLastPlayedResetTime();
    EXPECT_FALSE(never.IsNewerThanLastPlayedResetTime());
}

TEST_F(EventCollections, OneRefreshAtATimeAndABroadcastOnlyForAChange) {
    LogInQuietly();
    AwaitBackend(game);
    game.RunFrames(3);
    // With an empty list, "the same collections again" would hold without proving anything.
    ASSERT_FALSE(Current().empty());
    int& broadcasts = CountBroadcasts();
    Spy().sent.clear();

    Account().UpdateEventCollections();
    // Comes while the first refresh is still under way and is dropped, which is why one request is
    // expected for two calls.
    Account().UpdateEventCollections();
    game.RunFrames(3);
    AwaitBackend(game);
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(broadcasts, 0) << "the same collections again";

    // After title data the first refresh replaces them, changed or not.
    Account().EventsTitleDataReceived();
    game.RunFrames(3);
    AwaitBackend(game);
    // The spy was not cleared in between, so this is the one request from above plus the one after
    // title data.
    EXPECT_EQ(Requests(), 2);
    EXPECT_EQ(broadcasts, 1);
}

TEST_F(EventCollections, ARefreshWithOneCollectionFewerOrANewNameIsAChange) {
    LogInQuietly();
    AwaitBackend(game);
    game.RunFrames(3);
    const std::size_t shipped = Current().size();
    // The edit below erases one collection and renames the next, so it needs two to work on.
    ASSERT_GE(shipped, 2u);
    int& broadcasts = CountBroadcasts();

    Spy().edits["GetEventCollections"] = [](Json& answer) {
        Json& result = answer["FunctionResult"];
        // The list travels as text inside the JSON answer, so it is parsed, changed and written
        // back as text. If 5 collections are shipped, the answer holds 4, led by the former second
        // under its new name.
        Json list = Json::parse(result["EventCollections"].get<std::string>());
        list.erase(list.begin());
        list[0]["Name"] = "Brand New Cup";
        result["EventCollections"] = list.dump();
    };
    Account().UpdateEventCollections();
    game.RunFrames(3);
    AwaitBackend(game);
    // Two differences in one answer still make a single broadcast.
    EXPECT_EQ(broadcasts, 1);
    EXPECT_EQ(Current().size(), shipped - 1);
    EXPECT_EQ(Current()[0].Name, "Brand New Cup");
    EXPECT_TRUE(Current()[0].IsNew());
}

}  // namespace
}  // namespace dravelin
