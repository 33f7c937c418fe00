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

/// Items, balances and recharge times.
InventoryAnswer InventoryOf(const Call& call);

}  // namespace dravelin::server
