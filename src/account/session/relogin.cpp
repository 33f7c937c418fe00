/*
 * Finds out whether the player has to log in again, and reports why. LoginCheck asks
 * IsReLoginRequired, which goes through the possible reasons in a fixed order and passes those
 * that hold to ReportRelogin. Only the first report after a login gets through, whatever the
 * number of checks. Menu events are written only while the player is logged in.
 */
#include "account/account_base.h"
#include "account/backend/account_backend.h"
#include "data/profile/game_profile.h"
#include "framework/developer/analytics.h"
#include "online/network_manager.h"
#include "platform/formats/json.h"
#include "platform/formats/log.h"
#include "platform/system/device.h"
#include "ui/menu/game_engine_menu_manager.h"

namespace dravelin {
namespace {

bool HasLoginTimeExpired(const GameEnginePlayerAccount& account) {
    if (!account.loginTime || !account.IsUserLoggedIn()) return false;
    const auto age = Engine::Get<Clock>().LocalNow() - *account.loginTime;
    // The limit itself still counts as valid: with a duration of 3600, a login exactly 3600
    // seconds old passes and one of 3601 seconds has expired.
    return age > std::chrono::seconds(account.loginSessionDurationInSeconds);
}

bool IsRealtimeLost() {
    const NetworkManager& realtime = *NetworkManager::Instance();
    // A build or platform without realtime has no connection to lose, so it does not ask for a
    // login.
    if (!realtime.IsSupported() || realtime.IsConnected()) return false;
    LogWarning("GameEnginePlayerAccountLogin: Realtime connection lost");
    return true;
}

}  // namespace

using Account = GameEnginePlayerAccount;
using Adapter = GameEnginePlayerAccountBackend;

bool Account::IsUserLoggedIn() const {
    return Adapter::IsAwake() && Adapter::Instance()->IsUserLoggedIn();
}

bool Account::IsGuest() const { return Adapter::Instance()->IsGuest(); }

void Account::InvalidateSession() { Adapter::Instance()->InvalidateBackendSession(); }

bool Account::InternetReachable() const {
    return Engine::Get<Device>().reachability != Reachability::None &&
           !GameProfile::Instance()->simulateOfflineMode;
}

bool Account::IsReLoginRequired(bool realtimeMustBeConnected, bool checkOnly) {
    // The reason is reported even while a spinner is active. The spinner only holds back the
    // answer, and with checkOnly it is ignored.
    const auto counts = [&](const char* reason, bool holds) {
        if (!holds) return false;
        ReportRelogin(reason);
        return checkOnly || !GameEngineMenu::IsAnySpinnerActive();
    };
    // The order is the priority, as the first true ends the search. The realtime test writes a
    // warning of its own, so it runs only when the connection is demanded and nothing before it
    // counted.
    return counts("GameVersionChanged", invalidGameVersion) ||
           counts("InternetNotReachable", IsUserLoggedIn() && !InternetReachable()) ||
           counts("SessionExpired", invalidSession) ||
           counts("LoginTimeExpired", HasLoginTimeExpired(*this)) ||
           counts("RealtimeConnectionLost", realtimeMustBeConnected && IsRealtimeLost());
}

void Account::ReportRelogin(const std::string& reason) {
    // The exchange sets the flag and returns its old value, so repeated checks report once until
    // Login clears it.
    if (std::exchange(reloginReasonReported, true)) return;
    LogWarning("GameEnginePlayerAccountLogin: {}", reason);
    GameEngineAnalytics::Instance()->DesignEvent("Relogin:" + reason);
    WriteMenuEvent("player_relogin_required", {{"Reason", reason}});
    Adapter::Instance()->loginReason = "Relogin_" + reason;
}

void Account::LoginCheck() {
    if (IsReLoginRequired(/*realtimeMustBeConnected=*/false, /*checkOnly=*/false)) {
        ReLoginRequired();
    }
}

void Account::Relogin(GameEngineMenuManager& menuManager, GameEngineMenu* menu) {
    // Written before the menu changes, so the location data is gathered while the earlier menu is
    // still showing.
    WriteMenuEvent("player_relogin", Json::object());
    menuManager.ShowMenu(menu);
}

void Account::WriteMenuEvent(std::string_view eventName, Json body) {
    if (!IsUserLoggedIn()) return;
    GameEngineMenuManager::AddMenuLocationData(body);
    Adapter::Instance()->WritePlayerEvent(eventName, body);
}

}  // namespace dravelin
