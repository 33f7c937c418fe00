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
        Expect(currency.RechargeMax <= 0 || currency.RechargeSeconds > 0,
               code + " needs RechargeSeconds");
    }
    Expect(json.contains("CN") && json.contains("EN"), "matches need CN and EN");
}

StoreItem ReadStoreEntry(Json entry, const Content& content) {
    if (entry.is_string()) entry = Json{{"ItemId", entry}};
    MakeText(entry, "CustomData");
    auto offer = Read<StoreItem>(entry);
    const Item* item = Find(content.items, offer.ItemId);
    Expect(item, "unknown item " + offer.ItemId);
    if (!entry.contains("VirtualCurrencyPrices")) {
        offer.VirtualCurrencyPrices = item->VirtualCurrencyPrices;
    }
    ExpectKnownCurrencies(offer.VirtualCurrencyPrices, content);
    return offer;
}

void ReadStores(const Json& json, Content& content) {
    for (const auto& [id, entries] : json.items()) {
        auto& store = content.stores[id];
        for (const Json& entry : entries) store.push_back(ReadStoreEntry(entry, content));
    }
}

void ReadTitleData(const Json& json, Content& content) {
    content.rules = Read<TitleRules>(json);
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
            Expect(std::min({event.Fee, event.Prize, event.XP}) >= 0,
                   event.UniqueID + " has a negative amount");
        }
    }
}

void ReadNews(Json& json, Content& content) {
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
        content.notifications.push_back(std::move(notification));
    }
}

void ReadWheel(const Json& json, Content& content) {
    content.wheel = Read<WheelRules>(json);
    Expect(content.currencies.contains("SF") && content.currencies.contains("SP"),
           "the wheel needs the spins SF and SP");
    for (const auto* pies : {&content.wheel.Free, &content.wheel.Premium}) {
        Expect(pies->size() == WheelRules::kPies, "a wheel has 12 slices");
        for (const WheelPie& pie : *pies) {
            Expect(pie.Type == "CN" || pie.Type == "CA", "a slice pays CN or CA");
            Expect(pie.Value > 0 && pie.Weight > 0, "a slice needs a value and a weight");
        }
    }
}

}  // namespace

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

void Expect(bool condition, const std::string& reason) {
    if (!condition) throw std::runtime_error(reason);
}

void ExpectKnownCurrencies(const CurrencyAmounts& amounts, const Content& content) {
    for (const auto& [code, amount] : amounts) {
        Expect(content.currencies.contains(code), "unknown currency " + code);
        Expect(std::in_range<int>(amount), "an amount of " + code + " is out of range");
    }
}

void MakeText(Json& record, const char* member) {
    if (record.contains(member)) record[member] = record[member].dump();
}

Content LoadContent(const std::filesystem::path& folder) {
    Content content;
    const auto read = [&](const char* name, auto reader) {
        ReadFile(folder / "backend" / name, [&](Json& json) { reader(json, content); });
    };
    read("currencies.json", ReadCurrencies);
    ReadWorld(folder, content);
    ReadCatalog(folder, content);
    read("stores.json", ReadStores);
    read("title_data.json", ReadTitleData);
    read("news.json", ReadNews);
    if (exists(folder / "backend/notifications.json"))
        read("notifications.json", ReadNotifications);
    // A world without one has no wheel of fortune.
    if (exists(folder / "backend/wheel.json")) read("wheel.json", ReadWheel);
    return content;
}

}  // namespace dravelin::server
