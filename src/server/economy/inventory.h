#pragma once

#include "server/core/call.h"

// The acting player's items.

namespace dravelin::server {

/// Refuses the request when the catalog has no such item.
const Item& RequireItem(const Call& call, std::string_view itemId);

int RankOf(const Call& call);
bool Owns(const Call& call, std::string_view itemId);

/// Refuses the request when the player's rank is too low, or they have the item and it is one that
/// nobody has twice.
void RequireMayReceive(const Call& call, const Item& item);

/// Gives the item and all that it bundles. Answers their instances, the item's own first.
std::vector<ItemInstance> Give(const Call& call, const Item& item);

void Consume(const Call& call, std::string_view instanceId, int uses);

/// One instance of the item alone, with what it holds written into its custom data; a bundle
/// hands out nothing yet.
ItemInstance Hand(const Call& call, const Item& item,
                  std::map<std::string, std::string> customData);
/// The player's instance of that id; refuses the request when there is none.
ItemInstance RequireInstance(const Call& call, std::string_view instanceId);
/// The player's first running instance of the item, if any.
std::optional<ItemInstance> FirstInstanceOf(const Call& call, std::string_view itemId);

/// Items, balances and recharge times.
InventoryAnswer InventoryOf(const Call& call);

}  // namespace dravelin::server
