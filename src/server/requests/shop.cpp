/*
 * Answers the requests for the catalog, the stores and the player's inventory. A purchase compares
 * the price that the client offers with the current ones, and takes the money and hands over the
 * item only once its checks have passed.
 */
#include "protocol/requests.h"
#include "server/economy/inventory.h"
#include "server/economy/wallet.h"
#include "server/requests/requests.h"

namespace dravelin::server {
namespace {

using E = BackendError;

constexpr int kMaxInt = std::numeric_limits<int>::max();

// A missing or empty version is accepted; any other must be the one that is served.
void RequireKnownCatalog(const Arguments& arguments) {
    const std::string version = arguments.TextOrEmpty("CatalogVersion");
    Require(version.empty() || version == request::kCatalogVersion, E::kNotFound,
            "Catalog not found");
}

const std::vector<StoreItem>& RequireStore(const Call& call, std::string_view id) {
    const auto* store = Find(call.content.stores, id);
    Require(store, E::kNotFound, "Store not found");
    return *store;
}

// A store's prices replace the item's own and are not added to them. With 100 in the catalog and
// 80 in the store, an offer of 100 that names the store does not match. The result refers into the
// loaded content and is not a copy.
const CurrencyAmounts& PricesOf(const Call& call, const Item& item, std::string_view storeId) {
    if (storeId.empty()) return item.VirtualCurrencyPrices;
    const auto& store = RequireStore(call, storeId);
    const auto entry = std::ranges::find(store, item.ItemId, &StoreItem::ItemId);
    Require(entry != store.end(), E::kNotFound, "The store does not sell this item");
    return entry->VirtualCurrencyPrices;
}

}  // namespace

Reply handle::GetCatalog(Call& call, const Arguments& arguments) {
    RequireKnownCatalog(arguments);
    return {{call.content.catalogAnswer}};
}

Reply handle::GetStore(Call& call, const Arguments& arguments) {
    RequireKnownCatalog(arguments);
    const std::string id = arguments.Text("StoreId");
    return Reply::With(StoreAnswer{id, RequireStore(call, id)});
}

Reply handle::GetInventory(Call& call, const Arguments&) { return Reply::With(InventoryOf(call)); }

Reply handle::PurchaseItem(Call& call, const Arguments& arguments) {
    const Item& item = RequireItem(call, arguments.Text("ItemId"));
    // The lower bound of 0 keeps the cast to unsigned below from changing the value.
    const int price = arguments.Integer("Price", 0, kMaxInt);
    const CurrencyAmount offered{arguments.Text("VirtualCurrency"), static_cast<unsigned>(price)};
    const CurrencyAmounts& prices = PricesOf(call, item, arguments.TextOrEmpty("StoreId"));
    // Currency and amount must match the same entry, so an offer above the price is refused just
    // like one below it.
    Require(std::ranges::count(prices, offered) > 0, E::kWrongPrice, "The price has changed");
    // Asked before the debit, so that a refusal here comes before any money is taken.
    RequireMayReceive(call, item);

    Wallet(call).Debit(offered.code, price);
    PurchaseAnswer answer{Give(call, item)};
    // Only the first item given carries the price paid, so Give must return at least one.
    answer.Items.front().UnitPrice = price;
    return Reply::With(answer);
}

Reply handle::ConsumeItem(Call& call, const Arguments& arguments) {
    Consume(call, arguments.Text("ItemInstanceId"), arguments.Integer("ConsumeCount", 1, kMaxInt));
    return Reply::Done();
}

}  // namespace dravelin::server
