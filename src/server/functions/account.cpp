/*
 * Answers the game's requests about the player's account: logins, upkeep, the display name,
 * granted items, coins or other currency spent offline, and deployments. Each handler reads its
 * arguments, works on the acting player's storage and answers with JSON. A grant has to pass both
 * the item's own allowance and the rank and ownership rules before anything is given.
 */
#include "server/economy/inventory.h"
#include "server/economy/wallet.h"
#include "server/functions/functions.h"
#include "server/requests/requests.h"

namespace dravelin::server {
namespace {

// Kept as one note per player and item; Fields names the members under which it is stored.
struct GrantCount {
    /// Of the first grant of the running period.
    UtcTime Since;
    int Count = 0;

    void Fields(auto&& field) {
        field("Since", Since);
        field("Count", Count);
    }
};

// Counts grants in a period that starts with its first grant, not at fixed hours. With a limit of
// 3 and a period of 3600 s, the fourth request is refused until 3600 s after the first. A period
// of 0 never starts again, so the limit then holds for good.
void UseAllowance(const Call& call, const Item& item) {
    Require(item.Grant.has_value(), BackendError::kNotAllowed, "This item is not given away");
    const std::string note = "Granted_" + item.ItemId;
    const std::chrono::seconds period(item.Grant->PeriodSeconds);
    GrantCount granted = call.Note<GrantCount>(note).value_or(GrantCount{call.now});
    if (period.count() > 0 && call.now >= granted.Since + period) granted = {call.now};
    // Counted before it is compared, so a limit of 0 refuses even the first; a refused request
    // does not reach SetNote.
    Require(++granted.Count <= item.Grant->Limit, BackendError::kNotAllowed,
            "There are no more of these for now");
    call.SetNote(note, granted);
}

}  // namespace

Json function::PlayerLogin(const Call& call, const Arguments& arguments) {
    Json body;
    for (const char* key : {"DeviceModel", "OS", "LoginReason"}) {
        body[key] = arguments.TextOrEmpty(key);
    }
    call.storage.AddEvent(call.player, call.now, "player_login", body.dump());
    return Json::object();
}

Json function::PlayerMaintenance(const Call& call, const Arguments&) {
    call.storage.RemoveExpiredItems(call.player, call.now);
    return Json::object();
}

Json function::VerifyUserDisplayName(const Call& call, const Arguments& arguments) {
    const std::string name = CleanDisplayName(arguments.Text("DisplayName"));
    // A name of which cleaning leaves nothing becomes a guest name made from the player's id; the
    // name is only answered here, not stored.
    return {{"DisplayName", name.empty() ? "Guest_" + call.player : name}};
}

Json function::GrantItem(const Call& call, const Arguments& arguments) {
    const Item& item = RequireItem(call, arguments.Text("Item"));
    UseAllowance(call, item);
    RequireMayReceive(call, item);
    Give(call, item);
    Json result;
    TellInventory(call, result);
    return result;
}

Json function::AccountOffline(const Call& call, const Arguments& arguments) {
    const std::string code = arguments.Text("Currency");
    const int spent = arguments.Integer("Amount", 0, std::numeric_limits<int>::max());
    Wallet wallet(call);
    // Spending above the balance is cut down to it, where Debit alone would refuse: 30 spent from
    // 20 leaves 0.
    wallet.Debit(code, std::min(spent, wallet.Balance(code)));
    Json result;
    TellInventory(call, result);
    return result;
}

Json function::OnPlayerDeployed(const Call& call, const Arguments&) {
    call.storage.AddToStatistic(call.player, "PlayersDeployed", 1, call.now);
    Json result;
    TellStatistics(call, result);
    return result;
}

}  // namespace dravelin::server
