/*
 * Keeps a copy of the name, ID and balances in local storage, so that coins can be spent offline.
 * Spending lowers the copied balance and adds to a usage counter per currency; SyncOfflineStorage
 * later reports those counters to the server and renews the copy.
 */
#include "account/account_base.h"
#include "framework/storage/storage.h"
#include "platform/formats/json.h"

namespace dravelin {
namespace {

// Existing saves spell it so.
constexpr const char* kNameKey = "OfflineAccount_UserDispayName";
// Given for a currency that has no saved balance.
constexpr int kBalanceWithoutCopy = 100;

std::string BalanceKey(const std::string& code) { return "OfflineAccount_Currency_" + code; }
std::string UsageKey(const std::string& code) { return "OfflineAccount_CurrencyUsage_" + code; }

GameEngineStorage& Storage() { return *GameEngineStorage::Instance(); }

}  // namespace

using Account = GameEnginePlayerAccount;

void Account::UpdateOfflineStorage() {
    if (!IsUserLoggedIn()) return;
    GameEnginePropertyList& save = Storage().plist;
    save.setString(kNameKey, userProfile.userDisplayName);
    save.setString("OfflineAccount_UserID", userProfile.userPlayerAccountID);
    for (const auto& [code, balance] : userProfile.userVirtualCurrency) {
        save.setInt(BalanceKey(code), balance);
    }
    Storage().Save();
}

std::string Account::GetOfflineUserDisplayName() const {
    return Storage().plist.getString(kNameKey, "OFFLINE");
}

int Account::GetOfflineCurrency(const std::string& code) const {
    return Storage().plist.getInt(BalanceKey(code), kBalanceWithoutCopy);
}

// With a balance of 100, spending 30 leaves 70 and raises the usage by 30; spending 80 after that
// is refused. Negative amounts are refused too, since subtracting one would raise the balance.
bool Account::OfflineCoinUsage(const std::string& code, int amount) {
    const int balance = GetOfflineCurrency(code);
    if (amount < 0 || balance < amount) return false;
    Storage().plist.setInt(BalanceKey(code), balance - amount);
    Storage().plist.addInt(UsageKey(code), amount);
    OnVirtualCurrencyChanged();
    Storage().Save();
    return true;
}

// Looks only at currencies in the logged-in profile; usage saved under any other code stays where
// it is.
void Account::SyncOfflineStorage() {
    if (!IsUserLoggedIn()) return;
    bool hasSent = false;
    for (const auto& [code, balance] : userProfile.userVirtualCurrency) {
        const int usage = Storage().plist.getInt(UsageKey(code), 0);
        if (usage <= 0) continue;
        // Cleared first, so that a crash cannot make the player pay twice.
        Storage().plist.setInt(UsageKey(code), 0);
        Storage().Save();
        ExecuteServerScript("AccountOffline", {{"Amount", usage}, {"Currency", code}},
                            [this](const Json&) { UpdateOfflineStorage(); }, {});
        hasSent = true;
    }
    // If usage was sent, the copy waits for the script's answer. Renewing it here would bring back
    // the balance from before the offline spending.
    if (!hasSent) UpdateOfflineStorage();
}

}  // namespace dravelin
