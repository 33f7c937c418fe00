/*
 * Shows, checks and pays the offers that a player holds as inventory instances. The catalog item
 * supplies the task and the bundle, while the instance proves that the offer is open to this
 * player. Checking and paying share the same lookup and the same test, so both judge an offer
 * alike.
 */
#include "server/economy/inventory.h"
#include "server/economy/wallet.h"
#include "server/functions/functions.h"

namespace dravelin::server {
namespace {

// The item and its rule are references into the catalog, so this must not outlive the call's
// content; the instance is its own copy.
struct HeldOffer {
    const Item& item;
    const OfferRule& rule;
    ItemInstance instance;
};

/// The player's running instance of the offer named by "ItemId".
HeldOffer RequireHeldOffer(const Call& call, const Arguments& arguments) {
    const Item& item = RequireItem(call, arguments.Text("ItemId"));
    Require(item.Offer.has_value(), BackendError::kNotAllowed, "This item is no offer");
    auto instance = FirstInstanceOf(call, item.ItemId);
    Require(instance.has_value(), BackendError::kNotFound, "This offer is not open to you");
    return {item, *item.Offer, *std::move(instance)};
}

// An offer without a statistic is done at once. Otherwise the whole current value counts: with a
// Count of 10, a value of 9 is not enough and 10 is.
bool IsDone(const Call& call, const OfferRule& rule) {
    return rule.Statistic.empty() ||
           call.storage.Statistic(call.player, rule.Statistic) >= rule.Count;
}

}  // namespace

// Marks the instance as seen, so that it no longer pops up by itself.
Json function::ShowOffer(const Call& call, const Arguments& arguments) {
    ItemInstance instance = RequireInstance(call, arguments.Text("ItemInstanceId"));
    const Item* item = Find(call.content.items, instance.ItemId);
    Require(item && item->Offer, BackendError::kNotAllowed, "This item is no offer");
    instance.CustomData["Shown"] = "true";
    // The instance is a copy, so the mark is lost unless it is written back.
    call.storage.SetItem(call.player, instance);
    return Json::object();
}

Json function::IsOfferCompleted(const Call& call, const Arguments& arguments) {
    const HeldOffer offer = RequireHeldOffer(call, arguments);
    return {{"Completed", IsDone(call, offer.rule)}};
}

// Pays the offer's bundle once its task is done, and closes the offer.
Json function::PerformOffer(const Call& call, const Arguments& arguments) {
    const HeldOffer offer = RequireHeldOffer(call, arguments);
    Require(IsDone(call, offer.rule), BackendError::kNotAllowed, "The offer's task is not done");
    // An offer without a bundle pays nothing but is still closed.
    if (offer.item.Bundle) {
        for (const auto& [code, amount] :
             offer.item.Bundle->currencies.value_or(CurrencyAmounts())) {
            Wallet(call).Credit(code, static_cast<int>(amount));
        }
        for (const std::string& id : offer.item.Bundle->items) Give(call, RequireItem(call, id));
    }
    // Removing the instance stops it from being paid twice. It precedes TellInventory, so that the
    // game sees the bundle's items and no longer this offer.
    call.storage.RemoveItem(call.player, offer.instance.ItemInstanceId);
    Json result{{"Result", true}};
    TellInventory(call, result);
    return result;
}

}  // namespace dravelin::server
