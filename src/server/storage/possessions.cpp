/*
 * Keeps a player's balances and items. Items have a lasting position, an optional number of uses,
 * an optional expiry and custom data held as JSON text. `Items` hides what has expired without
 * deleting it, and `RemoveExpiredItems` deletes by the same limit.
 */
#include <nlohmann/json.hpp>

#include "server/storage/storage.h"

namespace dravelin::server {

std::vector<StoredBalance> Storage::BalancesOf(Text player) {
    return db_.All<StoredBalance, std::string, int, UtcTime>(
        "SELECT code, amount, recharged_at FROM balances WHERE player_id = ?", player);
}

// Stores the new amount rather than adding to the old one. The table refuses a negative amount,
// which throws.
void Storage::SetBalance(Text player, const StoredBalance& balance) {
    db_.Run(
        "INSERT INTO balances VALUES (?, ?, ?, ?) ON CONFLICT (player_id, code) "
        "DO UPDATE SET amount = excluded.amount, recharged_at = excluded.recharged_at",
        player, balance.code, balance.amount, balance.rechargedAt);
}

std::vector<ItemInstance> Storage::Items(Text player, UtcTime now) {
    using std::optional, std::string;
    using Row = std::tuple<string, string, optional<int>, optional<UtcTime>, string>;
    std::vector<ItemInstance> items;
    for (const auto& [itemId, id, uses, expiration, customData] :
         db_.All<Row, string, string, optional<int>, optional<UtcTime>, string>(
             "SELECT item_id, id, uses, expires_at, custom_data FROM items "
             "WHERE player_id = ? AND (expires_at IS NULL OR expires_at > ?) ORDER BY position",
             player, now)) {
        items.push_back({itemId, id, uses, expiration});
        // Text that is not valid JSON throws, and the whole read fails with it.
        Json::parse(customData).get_to(items.back().CustomData);
    }
    return items;
}

// A new item goes last: after positions 1, 2 and 5 it gets 6. A known one keeps its position and
// `item_id`, as the update leaves both out. The table refuses 0 uses, so an item that is used up
// has to be removed instead.
void Storage::SetItem(Text player, const ItemInstance& item) {
    const int position = *db_.One<int>(
        "SELECT coalesce(max(position), 0) + 1 FROM items WHERE player_id = ?", player);
    db_.Run(
        "INSERT INTO items VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (player_id, id) "
        "DO UPDATE SET uses = excluded.uses, expires_at = excluded.expires_at, "
        "custom_data = excluded.custom_data",
        player, item.ItemInstanceId, item.ItemId, item.RemainingUses, item.Expiration,
        Json(item.CustomData).dump(), position);
}

void Storage::RemoveItem(Text player, Text instanceId) {
    db_.Run("DELETE FROM items WHERE player_id = ? AND id = ?", player, instanceId);
}

// An item without an expiry stays, since NULL `<= now` is not true.
void Storage::RemoveExpiredItems(Text player, UtcTime now) {
    db_.Run("DELETE FROM items WHERE player_id = ? AND expires_at <= ?", player, now);
}

}  // namespace dravelin::server
