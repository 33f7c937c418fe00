/*
 * Answers requests for title data and news, and reads and writes the values kept for a player. A
 * player writes Public or Private values and reads both as one set, while ReadOnly ones are only
 * read here. A write removes the key from both areas before it sets it in one, which keeps the
 * joined set free of double keys.
 */
#include "server/functions/functions.h"
#include "server/requests/requests.h"

namespace dravelin::server {
namespace {

using E = BackendError;

constexpr std::size_t kMaxKeyBytes = 100;
constexpr std::size_t kMaxValueBytes = 16 << 10;
// 32 values of 16 KiB each reach the 512 KiB, long before there are 500 keys.
constexpr DataSize kMaxData{.keys = 500, .bytes = 512 << 10};
constexpr std::size_t kMaxEventBytes = 2 << 10;
constexpr int kMaxNews = 100;

// Without Keys everything is returned; a key that has no value is left out of the answer.
Reply WithKeys(UserDataRecords records, const Arguments& arguments) {
    const auto keys = arguments.Texts("Keys");
    std::erase_if(records, [&](const auto& record) {
        return !keys.empty() && std::ranges::find(keys, record.first) == keys.end();
    });
    return Reply::With(PlayerDataAnswer{std::move(records)});
}

DataArea AreaFor(const std::string& permission) {
    if (permission == "Public") return DataArea::Public;
    Require(permission.empty() || permission == "Private", E::kInvalidRequest,
            "Permission must be Public or Private");
    return DataArea::Private;
}

}  // namespace

Reply handle::GetTitleData(Call& call, const Arguments&) {
    return Reply::With(TitleDataAnswer{TitleDataAt(call.content, call.now)});
}

Reply handle::GetNews(Call& call, const Arguments& arguments) {
    const int count = arguments.Has("Count") ? arguments.Integer("Count", 1, kMaxNews) : kMaxNews;
    NewsAnswer answer{call.content.news};
    // resize would also lengthen: with 3 news and a count of 10 it would add 7 empty ones.
    if (std::ssize(answer.News) > count) answer.News.resize(count);
    return Reply::With(answer);
}

Reply handle::GetPlayerData(Call& call, const Arguments& arguments) {
    UserDataRecords records = call.storage.Values(call.player, DataArea::Public);
    records.merge(call.storage.Values(call.player, DataArea::Private));
    return WithKeys(std::move(records), arguments);
}

Reply handle::GetReadOnlyData(Call& call, const Arguments& arguments) {
    return WithKeys(call.storage.Values(call.player, DataArea::ReadOnly), arguments);
}

Reply handle::UpdatePlayerData(Call& call, const Arguments& arguments) {
    // A missing Permission means Private, so a public key written again without one becomes
    // private.
    const DataArea area = AreaFor(arguments.TextOrEmpty("Permission"));
    const Arguments data = arguments.Object("Data");
    for (const auto& [key, value] : data.All().items()) {
        Require(!key.empty() && key.size() <= kMaxKeyBytes, E::kInvalidRequest,
                "A key is empty or too long");
        call.storage.RemoveValue(call.player, DataArea::Public, key);
        call.storage.RemoveValue(call.player, DataArea::Private, key);
        // A null value deletes: the key is gone from both areas by now.
        if (value.is_null()) continue;
        call.storage.SetValue(call.player, area, key, data.Text(key, kMaxValueBytes));
    }
    // Measured after the loop, so that what the same call deletes or shortens makes room for what
    // it adds.
    const DataSize size = call.storage.SizeOfOwnData(call.player);
    Require(size.keys <= kMaxData.keys && size.bytes <= kMaxData.bytes, E::kTooLarge,
            "There is no room for more player data");
    return Reply::Done();
}

Reply handle::WriteEvent(Call& call, const Arguments& arguments) {
    const std::string body = arguments.Object("Body").All().dump();
    Require(body.size() <= kMaxEventBytes, E::kTooLarge, "The event is too large");
    call.storage.AddEvent(call.player, call.now, arguments.Text("EventName"), body);
    return Reply::Done();
}

}  // namespace dravelin::server
