/*
 * Builds the server's Content from the JSON files of a folder and refuses the whole load at the
 * first rule that is broken. LoadContent hands each file to a reader, which fills its part of the
 * one shared Content and checks it against the parts already there, so the readers depend on their
 * order. A broken rule throws from Expect, and ReadFile puts the file's path in front of the
 * reason. The boards come from several places: event collections, tournaments and rankings in the
 * title data, and the schedules of boards.json.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>

#include "server/content/content_files.h"
#include "server/core/record_json.h"

namespace dravelin::server {
namespace {

void ReadCurrencies(const Json& json, Content& content) {
    content.currencies = Read<ByName<Currency>>(json);
    for (const auto& [code, currency] : content.currencies) {
        Expect(currency.Initial >= 0, code + " begins below zero");
        // A currency with no positive RechargeMax does not recharge and may leave the seconds out.
        // With one, the seconds must be above zero.
        Expect(currency.RechargeMax <= 0 || currency.RechargeSeconds > 0,
               code + " needs RechargeSeconds");
    }
    Expect(json.contains("CN") && json.contains("EN"), "matches need CN and EN");
}

// Takes its own copy of the entry, because it rewrites it before the typed read. The currencies
// and the items must be loaded by now.
StoreItem ReadStoreEntry(Json entry, const Content& content) {
    // An entry may be just an item's id: "ball" is read as {"ItemId": "ball"}, and so takes the
    // item's own prices below.
    if (entry.is_string()) entry = Json{{"ItemId", entry}};
    MakeText(entry, "CustomData");
    auto offer = Read<StoreItem>(entry);
    const Item* item = Find(content.items, offer.ItemId);
    Expect(item, "unknown item " + offer.ItemId);
    // Asks the JSON and not the offer, which cannot tell a missing member from an empty one: an
    // entry with an empty price list keeps it, and only one without the member falls back on the
    // item's prices.
    if (!entry.contains("VirtualCurrencyPrices")) {
        offer.VirtualCurrencyPrices = item->VirtualCurrencyPrices;
    }
    ExpectKnownCurrencies(offer.VirtualCurrencyPrices, content);
    return offer;
}

void ReadStores(const Json& json, Content& content) {
    for (const auto& [id, entries] : json.items()) {
        // The lookup creates the store, so one without entries still exists for the check of the
        // store names in ReadTitleData.
        auto& store = content.stores[id];
        for (const Json& entry : entries) store.push_back(ReadStoreEntry(entry, content));
    }
}

Period RequirePeriod(const std::string& name) {
    const auto period = PeriodNamed(name);
    Expect(period.has_value(), "unknown Reset " + name);
    return *period;
}

/// Save keys on the device ignore the letter case, and "/" in one is a path.
void ExpectPlainId(const std::string& id, bool spaces, std::set<std::string>& taken) {
    // The characters go through as unsigned char, since std::isalnum is undefined for a negative
    // value, as a byte of UTF-8 may be in a plain char.
    Expect(!id.empty() && std::ranges::all_of(id,
                                              [&](unsigned char c) {
                                                  return std::isalnum(c) || c == '_' || c == '-' ||
                                                         (spaces && c == ' ');
                                              }),
           "\"" + id + "\" is no plain id");
    std::string lower;
    for (const unsigned char c : id) lower += static_cast<char>(std::tolower(c));
    // The set belongs to the caller and so decides among which ids this one must be unique. After
    // "Cup", "cup" is refused.
    Expect(taken.insert(lower).second, "\"" + id + "\" is there twice, in some letter case");
}

void ExpectTeam(const Content& content, const Json& id) {
    // Compares with the id inside each team, not with the key it is stored under. The type is
    // tested first, as get would throw a less helpful error for a number or null.
    Expect(id.is_string() && std::ranges::any_of(content.teams,
                                                 [&](const auto& team) {
                                                     return team.second.id == id.get<std::string>();
                                                 }),
           "unknown team " + id.dump());
}

/// What the game shows of an event must make sense before it reaches a screen.
void ExpectSoundEvent(const Json& configuration, const Content& content) {
    const auto shape = Read<EventShape>(configuration);
    Expect(shape.Minutes >= 0 && shape.Minutes <= kLongestMatchTime, "Minutes out of range");
    Expect(shape.Difficulty >= 0 && shape.Difficulty <= kHardestDifficulty,
           "Difficulty out of range");
    Expect(std::ranges::all_of(shape.Prizes, [](int prize) { return prize >= 0; }),
           "a negative prize");
    if (configuration.contains("TeamHome")) ExpectTeam(content, configuration["TeamHome"]);
    if (configuration.contains("TeamAway")) ExpectTeam(content, configuration["TeamAway"]);
    // An event may leave out its fixtures and its own teams, but a fixture must name both teams: a
    // missing one becomes null, which ExpectTeam refuses.
    for (const Json& fixture : configuration.value("Fixtures", Json::array())) {
        ExpectTeam(content, fixture.value("TeamHome", Json()));
        ExpectTeam(content, fixture.value("TeamAway", Json()));
    }
}

void AddBoard(Content& content, BoardRule board) {
    // Events may share a statistic if they agree on the period, and only the first may bring
    // prizes: after a weekly board with prizes 100 and 50, another weekly event without prizes
    // joins it, while one with a prize of 10 is refused. The first event's title stays.
    const auto [entry, added] = content.boards.emplace(board.statistic, board);
    Expect(added || (entry->second.period == board.period && board.prizes.empty()),
           board.statistic + " ranks two boards");
}

/// What boards.json says of a board that no event collection holds.
struct BoardSchedule {
    // Kept as text here. RequirePeriod turns it into a Period when ReadBoards makes the board.
    std::string Reset = "Never";
    bool CountsWonCoins = false;

    void Fields(auto&& field) {
        field("Reset", Reset);
        field("CountsWonCoins", CountsWonCoins);
    }
};

// Works in steps that need this order: boards of events, then those of tournaments and rankings
// that no event has made, then titles and the prize item over all of them, and last the leagues,
// which look their boards up. Needs content.rules, read from the same JSON.
void ReadBoards(const Json& json, const ByName<BoardSchedule>& schedules, Content& content) {
    const TitleRules& rules = content.rules;
    std::set<std::string> names, ids;
    for (std::size_t c = 0; c < rules.EventCollections.size(); ++c) {
        const EventCollectionRule& collection = rules.EventCollections[c];
        // The rules and the raw JSON are walked by the same indices, which match because both come
        // from one document. The raw side is needed for the EventShape, which is read from it
        // separately.
        const Json& configurations = json["EventCollections"][c]["EventConfigurations"];
        // Names are unique among the collections, and the events' ids among the events of all
        // collections together, as both sets outlive the loop.
        if (!collection.Name.empty()) ExpectPlainId(collection.Name, true, names);
        const Period period = RequirePeriod(collection.Reset);
        for (std::size_t e = 0; e < collection.EventConfigurations.size(); ++e) {
            const EventRule& event = collection.EventConfigurations[e];
            ExpectPlainId(event.UniqueID, false, ids);
            ExpectSoundEvent(configurations[e], content);
            // Its board's reset is what lets a won event be played again.
            Expect(period == Period::Never || !event.Leaderboard.empty(),
                   event.UniqueID + " resets, so it needs a Leaderboard");
            if (event.Leaderboard.empty()) continue;
            AddBoard(content, {event.Leaderboard, collection.Name, period,
                               Read<EventShape>(configurations[e]).Prizes});
        }
    }
    std::set<std::string> named;
    for (const auto& [name, tournament] : rules.Tournaments) named.insert(tournament.StatisticName);
    for (const RankingRule& ranking : rules.Rankings.Statistics) {
        named.insert(ranking.StatisticName);
    }
    for (const auto& [statistic, schedule] : schedules) {
        // A misspelt statistic in boards.json would otherwise be ignored, and its board would
        // silently never reset.
        Expect(named.contains(statistic), "boards.json: no tournament or ranking is " + statistic);
    }
    for (const std::string& statistic : named) {
        // A board made by an event keeps the period and prizes of its collection.
        if (content.boards.contains(statistic)) continue;
        const BoardSchedule* schedule = Find(schedules, statistic);
        BoardRule board{statistic, statistic,
                        schedule ? RequirePeriod(schedule->Reset) : Period::Never};
        board.countsWonCoins = schedule && schedule->CountsWonCoins;
        for (const auto& [name, tournament] : rules.Tournaments) {
            // When tournaments share a statistic, the last one visited sets the prizes.
            if (tournament.StatisticName == statistic) board.prizes = tournament.Ranks;
        }
        content.boards.emplace(statistic, std::move(board));
    }
    for (auto& [statistic, board] : content.boards) {
        for (const RankingRule& ranking : rules.Rankings.Statistics) {
            if (ranking.StatisticName == statistic && !ranking.Header.empty()) {
                // A ranking's header wins over both the collection's name and the bare statistic.
                board.title = ranking.Header;
            }
        }
        // The item is looked for once, at the first board that pays prizes. Without such a board,
        // none is required.
        if (board.prizes.empty() || !content.boardPrizeItem.empty()) continue;
        for (const auto& [id, item] : content.items) {
            // There is no break, so the last of several fitting items is taken.
            if (item.BoardPrize && item.Reward) content.boardPrizeItem = id;
        }
        Expect(!content.boardPrizeItem.empty(), "boards pay prizes, but no reward is BoardPrize");
    }
    // The game finds the tournament of a league by the league's name.
    for (League& league : content.leagues) {
        // A league named "Gold" belongs to the tournament "LeagueGold". A league without a
        // tournament is left as it is.
        const auto tournament = rules.Tournaments.find("League" + league.name);
        if (tournament == rules.Tournaments.end()) continue;
        league.statistic = tournament->second.StatisticName;
        const BoardRule* board = Find(content.boards, league.statistic);
        // Each tournament's statistic has a board by now, so in practice this refuses a league
        // whose board has CountsWonCoins set.
        Expect(board && !board->countsWonCoins,
               league.statistic + " counts the coins of the " + league.name + " league alone");
    }
}

void ReadTitleData(const Json& json, Content& content) {
    content.rules = Read<TitleRules>(json);
    // Each value is also kept as JSON text, so a string keeps its quotes.
    for (const auto& [key, value] : json.items()) content.titleData[key] = value.dump();

    const TitleRules& rules = content.rules;
    for (const std::string& id : rules.Stores) {
        Expect(content.stores.contains(id), "unknown store " + id);
    }
    for (const auto& [id, entry] : rules.Divisions) {
        Expect(content.items.contains(id), "unknown division " + id);
    }
    for (const EventCollectionRule& collection : rules.EventCollections) {
        for (const EventRule& event : collection.EventConfigurations) {
            // The smallest of the three stands for all: a fee of 10, a prize of -5 and an XP of 0
            // give -5, which is refused.
            Expect(std::min({event.Fee, event.Prize, event.XP}) >= 0,
                   event.UniqueID + " has a negative amount");
        }
    }
}

void ReadNews(Json& json, Content& content) {
    // Must come before the typed read, which then finds the body as text even where the file holds
    // an object.
    for (Json& item : json) MakeText(item, "Body");
    content.news = Read<std::vector<NewsItem>>(json);
}

// The game keeps the read mark of each under a save key that ignores case and treats "/" as a path,
// so ids are plain and distinct without regard to case.
bool IsPlainId(const std::string& id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Expects the news to be loaded, because news and notifications share one set of ids: a news item
// "Cup" and a notification "cup" cannot both exist.
void ReadNotifications(Json& json, Content& content) {
    Expect(json.is_array(), "notifications are a list");
    std::set<std::string> ids;
    for (const NewsItem& item : content.news) {
        Expect(IsPlainId(item.NewsId), "news id '" + item.NewsId + "' is not plain");
        Expect(ids.insert(Lowered(item.NewsId)).second, "news id " + item.NewsId + " twice");
    }
    for (Json& notification : json) {
        Expect(notification.is_object() && notification.contains("Id") &&
                   notification["Id"].is_string(),
               "a notification needs an Id");
        const std::string id = notification["Id"].get<std::string>();
        Expect(IsPlainId(id), "notification id '" + id + "' is not plain");
        Expect(ids.insert(Lowered(id)).second, "notification id " + id + " twice");
        // The document is only ReadFile's temporary one, so its entries can be moved out. The id
        // was copied before that.
        content.notifications.push_back(std::move(notification));
    }
}

void ReadWheel(const Json& json, Content& content) {
    content.wheel = Read<WheelRules>(json);
    Expect(content.currencies.contains("SF") && content.currencies.contains("SP"),
           "the wheel needs the spins SF and SP");
    // Both wheels keep the same rules, and one bad slice in either refuses the file.
    for (const auto* pies : {&content.wheel.Free, &content.wheel.Premium}) {
        Expect(pies->size() == WheelRules::kPies, "a wheel has 12 slices");
        for (const WheelPie& pie : *pies) {
            Expect(pie.Type == "CN" || pie.Type == "CA", "a slice pays CN or CA");
            Expect(pie.Value > 0 && pie.Weight > 0, "a slice needs a value and a weight");
        }
    }
}

}  // namespace

// Opening, parsing and the reader all run inside the try, so an error from any of them names its
// file, as in "backend/stores.json: unknown item ball" after the folder. Whatever was thrown
// leaves as a std::runtime_error.
void ReadFile(const std::filesystem::path& file, const std::function<void(Json&)>& read) {
    try {
        std::ifstream stream(file);
        Expect(stream.is_open(), "cannot be read");
        Json json = Json::parse(stream);
        read(json);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// The reason is built before the call even when the condition holds, so it must not use anything
// that the condition is there to check, such as a null pointer.
void Expect(bool condition, const std::string& reason) {
    if (!condition) throw std::runtime_error(reason);
}

void ExpectKnownCurrencies(const CurrencyAmounts& amounts, const Content& content) {
    for (const auto& [code, amount] : amounts) {
        // Amounts must fit an int, but this does not refuse negative ones.
        Expect(content.currencies.contains(code), "unknown currency " + code);
        Expect(std::in_range<int>(amount), "an amount of " + code + " is out of range");
    }
}

// Replaces a member by its JSON text, and leaves a record without it alone. A member that is
// already text gains quotes: hi becomes "hi", quotes included.
void MakeText(Json& record, const char* member) {
    if (record.contains(member)) record[member] = record[member].dump();
}

Content LoadContent(const std::filesystem::path& folder) {
    Content content;
    const auto read = [&](const char* name, auto reader) {
        ReadFile(folder / "backend" / name, [&](Json& json) { reader(json, content); });
    };
    // Currencies come first, since prices are checked against them. Items must be there before the
    // stores, and the stores before the title data that names them.
    read("currencies.json", ReadCurrencies);
    ReadWorld(folder, content);
    ReadCatalog(folder, content);
    read("stores.json", ReadStores);
    read("title_data.json", ReadTitleData);
    ByName<BoardSchedule> schedules;
    // Without this file the schedules stay empty, and a board that no event has made never resets.
    if (exists(folder / "backend/boards.json")) {
        read("boards.json",
             [&](const Json& json, Content&) { schedules = Read<ByName<BoardSchedule>>(json); });
    }
    // The same file is read a second time, because the boards need its raw JSON along with the
    // rules of the first pass and the schedules read in between.
    read("title_data.json",
         [&](const Json& json, Content&) { ReadBoards(json, schedules, content); });
    read("news.json", ReadNews);
    if (exists(folder / "backend/notifications.json"))
        read("notifications.json", ReadNotifications);
    // A world without one has no wheel of fortune.
    if (exists(folder / "backend/wheel.json")) read("wheel.json", ReadWheel);
    return content;
}

}  // namespace dravelin::server
