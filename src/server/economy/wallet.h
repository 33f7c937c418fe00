#pragma once

#include "server/core/call.h"

namespace dravelin::server {

inline constexpr std::string_view kCoins = "CN";
inline constexpr std::string_view kEnergy = "EN";

/// The acting player's balances, recharged up to now. Use one at a time. An unknown code refuses
/// the request, and no amount may be negative.
class Wallet {
public:
    /// A currency that is new to the player is given its initial balance.
    explicit Wallet(const Call& call);

    int Balance(std::string_view code) const { return Entry(code).amount; }
    /// Stops at the largest `int`.
    void Credit(std::string_view code, int amount);
    /// Refuses the request rather than overdraw.
    void Debit(std::string_view code, int amount);

    Balances All() const;
    RechargeTimes Recharges() const;

private:
    const StoredBalance& Entry(std::string_view code) const;
    void Set(std::string_view code, int amount);

    const Call& call_;
    ByName<StoredBalance> balances_;
};

}  // namespace dravelin::server
