/*
 * Serves event collections, a player's history in an event, and a leaderboard page with the
 * player's own row. Title data stores whole fixture lists; CollectionsAt parses a fresh copy and
 * narrows it to the current period. TitleDataAt and TodaysOpponent both go through it with the
 * same kind of clock value, so the opponent recorded for a match is the one that the game is shown
 * for that period.
 */
#include "server/economy/boards.h"
#include "server/functions/functions.h"
#include "server/requests/requests.h"

namespace dravelin::server {
namespace {

using E = BackendError;

// Both the highest count a request may ask for and the count used when it names none.
constexpr int kMaxRows = 100;
constexpr int kMaxHistory = 50;

// A reset name that is not recognised counts as Never.
Period PeriodOf(const EventCollectionRule& collection) {
    return PeriodNamed(collection.Reset).value_or(Period::Never);
}

/// A configuration's fixtures take turns, one for each period of its collection.
void PickFixture(Json& configuration, Period period, UtcTime now) {
    const auto fixtures = configuration.find("Fixtures");
    if (fixtures == configuration.end()) return;
    // With an empty list the configuration keeps the teams it already has, but the list is still
    // removed below.
    if (!fixtures->empty()) {
        const auto count = static_cast<long long>(fixtures->size());
        // The second addition and remainder keep the index in range for a negative period number:
        // with 3 fixtures, period 7 gives 1, and period -1 gives -1, then 2. The count is signed
        // for the same reason, as an unsigned one would turn -1 into a huge number.
        const Json& fixture = (*fixtures)[((PeriodNumber(period, now) % count) + count) % count];
        configuration["TeamHome"] = fixture["TeamHome"];
        configuration["TeamAway"] = fixture["TeamAway"];
    }
    // This must come last, since `fixture` refers into the list that is erased.
    configuration.erase(fixtures);
}

// Title data must hold the collections, because `at` throws otherwise; TitleDataAt checks for the
// key first.
Json CollectionsAt(const Content& content, UtcTime now) {
    Json collections = Json::parse(content.titleData.at(std::string(kEventCollectionsKey)));
    for (std::size_t c = 0; c < collections.size(); ++c) {
        // Rules and JSON are paired by position, so both lists must have the same order and
        // length.
        const Period period = PeriodOf(content.rules.EventCollections[c]);
        Json& collection = collections[c];
        // A collection without a next reset keeps whatever its stored text says.
        if (const auto next = NextReset(period, now)) collection["ResetNext"] = Write(*next);
        for (Json& configuration : collection["EventConfigurations"]) {
            PickFixture(configuration, period, now);
        }
    }
    return collections;
}

const EventRule& RequireEvent(const Call& call, const Arguments& arguments) {
    const EventRule* event = call.content.rules.FindEvent(arguments.Text("Event"));
    Require(event, E::kNotFound, "No such event");
    return *event;
}

/// As the rows of an event's history read it.
enum class GameResult { Lose = 0, Draw = 1, Win = 2 };

// Judged by the stored goals alone: 2:1 is a Win, sent as 2, and 1:1 a Draw, sent as 1.
GameResult ResultOf(const EventGame& game) {
    return game.score > game.scoreOp    ? GameResult::Win
           : game.score == game.scoreOp ? GameResult::Draw
                                        : GameResult::Lose;
}

}  // namespace

std::map<std::string, std::string> TitleDataAt(const Content& content, UtcTime now) {
    std::map<std::string, std::string> data = content.titleData;
    if (data.contains(std::string(kEventCollectionsKey))) {
        data[std::string(kEventCollectionsKey)] = CollectionsAt(content, now).dump();
    }
    return data;
}

// Reads the away team after the fixture is picked, so a configuration without fixtures gives its
// fixed one. The text is empty when no configuration has the event's id.
std::string TodaysOpponent(const Call& call, const EventRule& event) {
    const Json collections = CollectionsAt(call.content, call.now);
    for (const Json& collection : collections) {
        for (const Json& configuration : collection["EventConfigurations"]) {
            if (configuration.value("UniqueID", "") == event.UniqueID) {
                return configuration.value("TeamAway", "");
            }
        }
    }
    return "";
}

Json function::GetEventCollections(const Call& call, const Arguments&) {
    const auto data = TitleDataAt(call.content, call.now);
    const auto collections = data.find(std::string(kEventCollectionsKey));
    // The value is JSON text inside a string, as in title data, so a missing list becomes the text
    // "[]" and not an array.
    Json result{{std::string(kEventCollectionsKey),
                 collections == data.end() ? "[]" : collections->second}};
    // The game asks again when a collection has reset, and that reset may have freed events that
    // it still holds as won.
    TellFinishedEvents(call, result);
    return result;
}

Json function::GetEventHistory(const Call& call, const Arguments& arguments) {
    const EventRule& event = RequireEvent(call, arguments);
    Json games = Json::array();
    // FinishedMatch stores each game under the board's version at that time, so asking for the
    // current version leaves out games from before a reset.
    const std::int64_t version = VersionOf(call, event.Leaderboard);
    for (const EventGame& game :
         call.storage.EventGames(call.player, event.UniqueID, version, kMaxHistory)) {
        // The opponent is a team name from the fixtures and not a player, so it serves as the ID
        // too, and country and avatar stay blank.
        games.push_back({{"Name", game.opponent},
                         {"ID", game.opponent},
                         {"Country", ""},
                         {"Avatar", ""},
                         {"Result", static_cast<int>(ResultOf(game))},
                         {"Score", game.score},
                         {"ScoreOp", game.scoreOp}});
    }
    return {{"Games", games}};
}

// Listed as read-only in functions.cpp, so nothing called from here may write.
Json function::GetCombinedLeaderboard(const Call& call, const Arguments& arguments) {
    const std::string statistic = arguments.Text("StatisticName");
    Require(Find(call.content.boards, statistic), E::kNotFound, "No such leaderboard");
    const int count = arguments.Has("MaxResultsCount")
                          ? arguments.Integer("MaxResultsCount", 1, kMaxRows)
                          : kMaxRows;
    const auto nextReset = NextResetOf(call, statistic);

    LeaderboardAnswer page{{}, nextReset};
    int position = 0;
    for (const auto& [id, value] : call.storage.Leaders(statistic, count)) {
        page.Leaderboard.push_back({position++, value, ProfileOf(call, RequirePlayer(call, id))});
    }
    // Looked up apart from the page, so players ranked below its last row still get their own.
    const LeaderboardAnswer own{{{call.storage.PositionOf(statistic, call.player),
                                  call.storage.Statistic(call.player, statistic),
                                  ProfileOf(call, RequirePlayer(call, call.player))}},
                                nextReset};
    return {{"Leaderboard", Write(page)},
            {"Player", Write(own)},
            {"Location", arguments.TextOrEmpty("Location")}};
}

}  // namespace dravelin::server
