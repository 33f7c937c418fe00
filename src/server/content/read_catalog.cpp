/*
 * Merges the definition files into one JSON object of records keyed by item id, lays the patch
 * over it, and turns each record into an `Item` in `content.items`. Definitions pass through
 * `RecordOf`, which renames their members to those that `ReadItem` later reads, so the patch is
 * written in the renamed form. A second pass checks what the items refer to, and only then is the
 * finished catalog serialized once into `content.catalogAnswer`.
 */
#include "protocol/requests.h"
#include "server/content/content_files.h"
#include "server/core/record_json.h"

// The catalog is made from the game's item definitions, and then patched by backend/catalog.json.

namespace dravelin::server {
namespace {

// The checked item is at depth 0, so four levels may lie below it. This limit also ends the
// recursion for a bundle that contains itself, which throws at depth 5.
constexpr int kMaxBundleDepth = 4;

struct DefinitionFile {
    const char* name;
    bool stackable;
};

constexpr DefinitionFile kDefinitionFiles[] = {
    {"characters.json", true}, {"character_packs.json", false}, {"divisions.json", false},
    {"trophies.json", true},   {"shop_items.json", false},      {"rewards.json", false}};

// In the order of their values.
constexpr std::array kTrophyKinds{"GoalsOverall", "GoalsInGame", "WinsOverall", "WinDivision",
                                  "WinGame",      "WinsDaily",   "Master"};
// "None" comes last, so that its index 4 lies above `kHardestDifficulty`.
constexpr std::array kDifficulties{"Easy", "Medium", "Hard", "Pro", "None"};

int IndexOf(const auto& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    Expect(found != names.end(), "unknown name " + name);
    return static_cast<int>(found - names.begin());
}

using Renames = std::initializer_list<std::pair<const char*, const char*>>;

void Copy(const Json& from, Json& to, Renames renames) {
    for (const auto& [before, after] : renames) {
        if (from.contains(before)) to[after] = from[before];
    }
}

// Turns counts into repeated ids: `{"ball": 2}` becomes `["ball", "ball"]`. With neither
// currencies nor copies the result stays null, and `RecordOf` then writes no bundle.
Json BundleOf(const Json& definition) {
    Json bundle;
    Copy(definition, bundle, {{"currencies", "Currencies"}});
    const Json items = definition.value("items", Json::object());
    for (const auto& [id, copies] : items.items()) {
        for (int i = 0; i < copies.get<int>(); ++i) bundle["Items"].push_back(id);
    }
    return bundle;
}

Json CustomDataOf(const Json& definition, const Content& content) {
    Json data, attributes;
    Copy(definition, attributes, {{"speed", "Speed"}, {"skill", "Skill"}, {"shoot", "Shoot"}});
    for (const auto& [name, value] : attributes.items()) {
        data["Attributes"][name] = {{"Value", value}, {"Display", true}};
    }
    // The members below belong to trophies. `ReadItem` makes a trophy of whatever has a "Type", so
    // other items must leave here without one.
    if (!definition.contains("unlock")) return data;

    Copy(definition, data,
         {{"unlock", "Type"},
          {"difficulty", "Difficulty"},
          {"team", "Team"},
          {"count", "Parameter"},
          {"gameMode", "GameMode"}});
    for (const Division& division : content.divisions) {
        // Stores the division's name instead of its id, which is why the world has to be read
        // first.
        if (division.id == definition.value("division", "")) data["Division"] = division.name;
    }
    return data;
}

Json RecordOf(const Json& definition, bool stackable, const Content& content) {
    Json record{{"IsStackable", stackable}};
    Copy(definition, record,
         {{"name", "DisplayName"},
          {"description", "Description"},
          {"class", "ItemClass"},
          {"prices", "VirtualCurrencyPrices"}});
    if (Json bundle = BundleOf(definition); !bundle.empty()) record["Bundle"] = bundle;
    if (Json data = CustomDataOf(definition, content); !data.empty()) record["CustomData"] = data;
    if (definition.value("purchasable", "").starts_with("DoesntOwnInstance")) record["Keep"] = true;
    if (definition.value("category", "") == "Energy") record["WaivesEnergy"] = true;
    return record;
}

// The kind is the name's position cast to the enum, so `kTrophyKinds` and `TrophyKind` must change
// together. "Hard" gives a least difficulty of 2, while "None" gives 0, the same as "Easy".
TrophyRule TrophyRuleOf(const Json& data) {
    const int difficulty = IndexOf(kDifficulties, data.value("Difficulty", "None"));
    return {.kind = static_cast<TrophyKind>(IndexOf(kTrophyKinds, data.value("Type", ""))),
            .count = data.value("Parameter", 0),
            .leastDifficulty = difficulty > kHardestDifficulty ? 0 : difficulty,
            .divisionName = data.value("Division", ""),
            .teamId = data.value("Team", ""),
            .modeId = data.value("GameMode", "")};
}

// Not kept are just the unstackable bundles that have no usage limit and are not granted once for
// ever. A grant with `Limit` 1 and `PeriodSeconds` 86400 doesn't count as granted once.
bool IsKeptByDefault(const Item& item) {
    const bool grantedOnce = item.Grant && item.Grant->Limit == 1 && item.Grant->PeriodSeconds == 0;
    return !item.Bundle || item.IsStackable || item.UsageCount || item.UsagePeriodSeconds ||
           grantedOnce;
}

Item ReadItem(const std::string& id, Json record) {
    // Has to be copied before `MakeText`, which turns the member into a text whose members can no
    // longer be looked up.
    const Json data = record.value("CustomData", Json::object());
    MakeText(record, "CustomData");
    auto item = Read<Item>(record);
    item.ItemId = id;
    item.CatalogVersion = request::kCatalogVersion;
    item.leastRank = data.value("Rank", 0);
    if (data.contains("Type")) item.trophy = TrophyRuleOf(data);
    // Asks the record, because `item.Keep` is true by default and can't tell whether a value was
    // given.
    if (!record.contains("Keep")) item.Keep = IsKeptByDefault(item);
    Expect(item.UsageCount.value_or(1) > 0, "UsageCount must be above 0");
    return item;
}

void CheckReferences(const Item& item, const Content& content, int depth = 0) {
    Expect(depth <= kMaxBundleDepth, "its bundles are nested too deeply");
    ExpectKnownCurrencies(item.VirtualCurrencyPrices, content);
    if (item.Reward) {
        CurrencyAmounts paid = item.Reward->Currency;
        // A reward may pay "XP" although it need not be among the currencies; prices and bundles
        // get no such exception.
        std::erase_if(paid, [](const CurrencyAmount& entry) { return entry.code == "XP"; });
        ExpectKnownCurrencies(paid, content);
        for (const std::string& id : item.Reward->Items) {
            Expect(Find(content.items, id), "its reward names the unknown item " + id);
        }
    }
    if (!item.Bundle) return;
    if (item.Bundle->currencies) ExpectKnownCurrencies(*item.Bundle->currencies, content);
    for (const std::string& id : item.Bundle->items) {
        const Item* inner = Find(content.items, id);
        Expect(inner, "unknown item " + id);
        // Bundles are followed down to their innermost items, whereas the items of a reward need
        // only exist.
        CheckReferences(*inner, content, depth + 1);
    }
}

void ForEachRecord(const Json& records, const auto& action) {
    for (const auto& [id, record] : records.items()) {
        try {
            action(id, record);
        } catch (const std::exception& error) {
            // Puts the item's id before the reason; `ReadFile` then adds the file's name to that.
            throw std::runtime_error(id + ": " + error.what());
        }
    }
}

}  // namespace

void ReadCatalog(const std::filesystem::path& folder, Content& content) {
    Json records = Json::object();
    for (const DefinitionFile& file : kDefinitionFiles) {
        ReadFile(folder / "definitions" / file.name, [&](const Json& definitions) {
            for (const Json& definition : definitions) {
                // An id that occurs again in a later file replaces the whole earlier record,
                // including its stackability.
                records[definition.at("id").get<std::string>()] =
                    RecordOf(definition, file.stackable, content);
            }
        });
    }
    CatalogAnswer answer;
    ReadFile(folder / "backend/catalog.json", [&](const Json& patch) {
        // Objects are merged member by member, arrays are replaced whole, and a null removes a
        // member or an entire item. Ids that no definition has become new items.
        records.merge_patch(patch);
        ForEachRecord(records, [&](const std::string& id, const Json& record) {
            answer.Catalog.push_back(content.items[id] = ReadItem(id, record));
        });
        // Needs a pass of its own, since a bundle may name an item that the first pass reads after
        // it.
        ForEachRecord(records, [&](const std::string& id, const Json&) {
            CheckReferences(content.items[id], content);
        });
    });
    content.catalogAnswer = Serialize(answer);
}

}  // namespace dravelin::server
