/*
 * Loads the player's balances, adds what has recharged since they were stored, and writes changes
 * back. The constructor makes an entry for each currency of the content; Credit and Debit read the
 * balance first, which refuses an unknown code, and then go through Set. A recharge alone is
 * usually not stored, as the next wallet works it out again from the same stored time.
 */
#include "server/economy/wallet.h"

namespace dravelin::server {
namespace {

using std::chrono::seconds;

// No time is saved up while the balance is full, and a clock that was set back costs no more than
// the running period.
void Recharge(StoredBalance& balance, const Currency& currency, UtcTime now) {
    const int missing = currency.RechargeMax - balance.amount;
    if (missing <= 0 || now < balance.rechargedAt) {
        balance.rechargedAt = now;
        return;
    }
    const seconds period(currency.RechargeSeconds);
    // Only whole periods count. With 2 of 5 units, a period of 600 s and 1500 s gone by, 2 units
    // are gained and the time moves on by 1200 s, so 300 s still count towards the next. The
    // period must be above zero for a currency that recharges.
    const auto gained = std::min<std::int64_t>((now - balance.rechargedAt) / period, missing);
    balance.amount += static_cast<int>(gained);
    balance.rechargedAt = gained == missing ? now : balance.rechargedAt + gained * period;
}

}  // namespace

Wallet::Wallet(const Call& call) : call_(call) {
    const auto stored = call.storage.BalancesOf(call.player);
    for (const auto& [code, currency] : call.content.currencies) {
        const auto found = std::ranges::find(stored, code, &StoredBalance::code);
        const bool isNew = found == stored.end();
        StoredBalance& balance = balances_[code];
        balance = isNew ? StoredBalance{code, currency.Initial, call.now} : *found;
        // A stored time ahead of the clock has to be replaced at once; otherwise each later wallet
        // would start the period anew and nothing would recharge.
        const bool mustStore = isNew || call.now < balance.rechargedAt;
        Recharge(balance, currency, call.now);
        if (mustStore) call.storage.SetBalance(call.player, balance);
    }
}

void Wallet::Credit(std::string_view code, int amount) {
    const int balance = Balance(code);
    // A negative amount adds nothing, and the upper bound is the room left below the largest int,
    // so the sum cannot overflow.
    Set(code, balance + std::clamp(amount, 0, std::numeric_limits<int>::max() - balance));
}

void Wallet::Debit(std::string_view code, int amount) {
    Require(amount >= 0 && amount <= Balance(code), BackendError::kInsufficientFunds,
            "Insufficient funds");
    Set(code, Balance(code) - amount);
}

Balances Wallet::All() const {
    Balances all;
    for (const auto& [code, balance] : balances_) all[code] = balance.amount;
    return all;
}

RechargeTimes Wallet::Recharges() const {
    RechargeTimes times;
    for (const auto& [code, currency] : call_.content.currencies) {
        // A full balance is still listed, with its next time one period from now.
        if (currency.RechargeMax <= 0) continue;
        // Rounded up, so that a client that waits until then finds the unit there.
        const auto next =
            ceil<seconds>(Entry(code).rechargedAt + seconds(currency.RechargeSeconds));
        times[code] = {static_cast<int>(ceil<seconds>(next - call_.now).count()), next,
                       currency.RechargeMax};
    }
    return times;
}

const StoredBalance& Wallet::Entry(std::string_view code) const {
    const StoredBalance* balance = Find(balances_, code);
    Require(balance, BackendError::kInvalidRequest, "Unknown currency");
    return *balance;
}

// The code must already have an entry, which the callers ensure through Balance. An unchanged
// amount is not written; a changed one takes its recharge time along into storage.
void Wallet::Set(std::string_view code, int amount) {
    StoredBalance& balance = balances_.find(code)->second;
    if (std::exchange(balance.amount, amount) != amount) {
        call_.storage.SetBalance(call_.player, balance);
    }
}

}  // namespace dravelin::server
