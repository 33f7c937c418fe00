// What content/backend/ says must fit the game that reads it.

#include <set>

#include "data/data_fixture.h"
#include "framework/helpers/json.h"

namespace dravelin {
namespace {

using Amounts = std::vector<GameEngineItemDefinitionContentTemplate>;

class ShippedBackend : public DataTest {
protected:
    static const GameEngineItemDefinition* Item(const std::string& id) {
        return Items::Instance()->GetItemDefinitionByID(id);
    }

    // Takes the first entry with that id and cuts its quantity to a whole number. An id that is
    // not listed counts as 0, so callers can read 0 as "not priced in this currency".
    static int AmountOf(const std::string& id, const Amounts& amounts) {
        const auto found = std::ranges::find(amounts, id, &Amounts::value_type::ID);
        return found == amounts.end() ? 0 : static_cast<int>(found->quantity);
    }

    // An item without a rank in the catalog counts as rank 0. The id becomes part of a JSON
    // pointer, so a "/" inside it would be read as a further level.
    int RankFor(const std::string& id) const {
        return catalog.value(Json::json_pointer("/" + id + "/CustomData/Rank"), 0);
    }

    const Json title = ReadContentJson("backend/title_data.json");
    const Json catalog = ReadContentJson("backend/catalog.json");
    const Json stores = ReadContentJson("backend/stores.json");
    const Json currencies = ReadContentJson("backend/currencies.json");
};

// The game ignores a name that it does not know, so a misspelt one would go unnoticed.
TEST_F(ShippedBackend, EveryValueOfTitleDataArrivesInTheGamesRecords) {
    // Each top-level entry is handed over as its own JSON text. Turning the filled records back
    // into JSON then shows which names and values the game took in.
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : title.items()) texts[key] = value.dump();
    ReceiveTitleData(texts);
    const Json received = GameEngineJson::ToJson(Account().titleData);

    // The opposite direction, for top-level names only: a record that the file does not fill fails
    // here.
    for (const auto& [key, value] : received.items()) EXPECT_TRUE(title.contains(key)) << key;
    // Flattening gives one path for each single value, such as "/VideoRewards/0/Reward", so a
    // failure names the exact spot.
    const Json values = title.flatten();
    for (const auto& [path, value] : values.items()) {
        const Json::json_pointer pointer(path);
        if (!received.contains(pointer)) {
            // Events, and the computer's starting levels, are what only the server reads.
            EXPECT_THAT(path, testing::AnyOf(
                                  testing::StartsWith("/EventCollections/"),
                                  testing::StartsWith("/GameConfiguration/StartingPlayerLevel/")));
        } else if (value.is_number()) {
            // A value kept in a float field comes back slightly changed, as 0.1 does, and would
            // not equal the file's double exactly.
            EXPECT_FLOAT_EQ(received[pointer].get<float>(), value.get<float>()) << path;
        } else {
            EXPECT_EQ(received[pointer], value) << path;
        }
    }
}

TEST_F(ShippedBackend, TitleDataNamesOnlyWhatExists) {
    // A division without an entry would lock its teams behind a video.
    EXPECT_EQ(title["Divisions"].size(), Profile().seasonDefinitions.size());
    // With the equal sizes above, finding each division's id also rules out entries for unknown
    // divisions, as long as the ids differ.
    for (const auto* division : Profile().seasonDefinitions) {
        EXPECT_TRUE(title["Divisions"].contains(division->itemID)) << division->itemID;
    }
    for (const auto& [id, badge] : title["GameMode"].items()) EXPECT_TRUE(Item(id)) << id;
    for (const auto& [id, entries] : stores.items()) {
        EXPECT_THAT(title["Stores"], testing::Contains(Json(id)));
    }
    for (const Json& video : title["VideoRewards"]) {
        EXPECT_THAT(Profile().rewardDefinitions, testing::Contains(Item(video["Reward"])));
        // The minimum rank stands both here and in the catalog, so a change to one needs the
        // other. A reward without a catalog rank needs a MinRank of 0.
        EXPECT_EQ(RankFor(video["Reward"]), video["MinRank"]) << video;
    }

    std::set<std::string> eventIds;
    for (const Json& collection : title["EventCollections"]) {
        for (const Json& event : collection["EventConfigurations"]) {
            SCOPED_TRACE(event.dump());
            // The set lives outside both loops, so an id may not come back in another collection
            // either.
            EXPECT_TRUE(eventIds.insert(event["UniqueID"]).second);
            EXPECT_TRUE(Teams().GetTeamByUniqueId(event["TeamHome"].get<std::string>()));
            EXPECT_TRUE(Teams().GetTeamByUniqueId(event["TeamAway"].get<std::string>()));
            EXPECT_TRUE(event["Minutes"] <= 4 && event["Difficulty"] <= 3);
            EXPECT_GT(event["Prize"], event["Fee"]);
        }
    }

    // Gathered first, because each tournament must name a statistic that the rankings list.
    std::set<std::string> boards;
    for (const Json& board : title["Rankings"]["Statistics"]) boards.insert(board["StatisticName"]);
    for (const Json& tournament : title["Tournaments"]) {
        EXPECT_TRUE(boards.contains(tournament["StatisticName"])) << tournament;
    }
}

TEST_F(ShippedBackend, NoLeagueNeedsAVideoNorDoTheTeamsOfTheFirstOnes) {
    // The locks are judged by the received divisions, so this has to come before any of them is
    // asked for.
    ReceiveTitleData({{"Divisions", title["Divisions"].dump()}});
    const DivisionList leagues = Profile().GetLeagueDefinitions();
    for (const auto* league : leagues) {
        EXPECT_FALSE(Seasons().isSeasonLocked(*league)) << league->itemID;
    }
    for (const auto* league : {leagues.at(0), leagues.at(1), leagues.back()}) {
        for (const auto* team : league->teams) {
            EXPECT_FALSE(Teams().IsTeamLocked(*team)) << team->uniqueID;
        }
    }
}

TEST_F(ShippedBackend, EveryItemCanBeHadAndEveryEntryIsAnItem) {
    std::set<std::string> onSale;
    for (const Json& store : stores) {
        // A store lists an item either as a bare id or as an object with an "ItemId"; both end up
        // in the same set.
        for (const Json& entry : store) onSale.insert(entry.is_string() ? entry : entry["ItemId"]);
    }
    for (const std::string& id : onSale) EXPECT_TRUE(Item(id) && Item(id)->itemSprite) << id;
    for (const auto& [id, entry] : catalog.items()) EXPECT_TRUE(Item(id)) << id;

    for (const auto* item : Items::Instance()->items) {
        SCOPED_TRACE(item->itemID);
        // Only an item with a price has to be in a store; one without may be missing from all of
        // them.
        EXPECT_TRUE(item->virtualCurrencyPrices.empty() || onSale.contains(item->itemID));
        if (item->itemType == ItemType::VideoWatch || item->itemType == ItemType::Rewardable) {
            EXPECT_TRUE(catalog.contains(Json::json_pointer("/" + item->itemID + "/Grant")));
        }
        // Both what an item costs and what its bundle pays out must use currencies that the
        // backend knows.
        for (const Amounts& amounts :
             {item->virtualCurrencyPrices, item->bundleContentTemplate.currencies}) {
            for (const auto& amount : amounts) EXPECT_TRUE(currencies.contains(amount.ID));
        }
    }
}

TEST_F(ShippedBackend, PacksAreBargainsButNoWayRoundARank) {
    for (const auto* pack : Profile().characterPackDefinitions) {
        SCOPED_TRACE(pack->itemID);
        int oneByOne = 0;
        for (const auto& [id, quantity] : pack->bundleContentTemplate.items) {
            // Two of an item at 100 and one at 300 make 500, so the pack must cost 499 or less. An
            // item without a "CN" price adds nothing and so lowers that limit.
            oneByOne += AmountOf("CN", Item(id)->virtualCurrencyPrices) * quantity;
            // The pack may not ask for a lower rank than anything in it: with contents of ranks 2
            // and 5, it needs at least 5.
            EXPECT_GE(RankFor(pack->itemID), RankFor(id)) << id;
        }
        EXPECT_LT(AmountOf("CN", pack->virtualCurrencyPrices), oneByOne);
    }
}

TEST_F(ShippedBackend, MoneyPacksHoldWhatTheySayAndChangingBackLoses) {
    const auto bestRate = [](const std::string& from, const std::string& to) {
        double best = 0;
        for (const auto* item : Profile().inappDefinitions) {
            const double price = AmountOf(from, item->virtualCurrencyPrices);
            // Skips items not sold for `from`, which would otherwise divide by zero.
            if (price == 0) continue;
            best = std::max(best, AmountOf(to, item->bundleContentTemplate.currencies) / price);
        }
        return best;
    };
    // If 100 CN buy 10 CA at best, and 10 CA buy 80 CN, the rates are 0.1 and 8, and the round
    // trip returns 0.8 of the start. At 1 or more, changing back and forth would cost nothing or
    // even pay.
    const double roundTrip = bestRate("CN", "CA") * bestRate("CA", "CN");
    // A result of 0 means that no item makes the change in one of the directions, which fails as
    // well.
    EXPECT_TRUE(roundTrip > 0 && roundTrip < 1) << roundTrip;

    for (const auto* item : Profile().inappDefinitions) {
        const Json::json_pointer total("/" + item->itemID + "/CustomData/Total");
        // Only packs that state a total are compared, and against the first currency of their
        // bundle alone.
        if (!catalog.contains(total)) continue;
        EXPECT_EQ(catalog[total], item->bundleContentTemplate.currencies.at(0).quantity) << total;
    }
}

}  // namespace
}  // namespace dravelin
