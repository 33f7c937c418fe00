/*
 * Hands this device's push token to the backend and asks the server to pass messages on to other
 * players. Registering and relinking do nothing where the build has no push support. Sending makes
 * no such check, because the server script does the work and needs no token from this device.
 */
#include "account/services/push_notification.h"

#include "account/backend/account_backend.h"
#include "account/player_account.h"
#include "framework/core/game_engine.h"
#include "framework/helpers/json.h"
#include "platform/formats/log.h"

namespace dravelin {
namespace {

bool IsSupported() { return GameEngine::RequireBuildConfiguration().isPushNotificationSupported(); }

}  // namespace

void GameEnginePushNotification::OnCreate() {
    if (IsSupported())
        Every(
            1, 1, [this] { UpdateDeviceToken(); }, TimeBase::Unscaled);
}

void GameEnginePushNotification::RegisterPushNotifications() {
    if (IsSupported() && !token) pushNotificationsEnabled = true;
}

void GameEnginePushNotification::RelinkPlayerAccount() {
    // Without a token there is nothing to register. The check also has to come before the optional
    // is dereferenced in the call below.
    if (!IsSupported() || !token) return;
    GameEnginePlayerAccountBackend::Instance()->AddAndroidDevicePushNotificationRegistration(
        *token, false, {}, [](const BackendError&) {
            LogWarning("GameEnginePushNotification: Failed to enable push notifications");
        });
}

void GameEnginePushNotification::SendPushNotification(const std::string& playerID,
                                                      const std::string& message) {
    PlayerAccount::Instance()->ExecuteServerScript(
        "SendPushNotification", Json{{"OtherPlayerID", playerID}, {"Message", message}},
        [](const Json&) {}, [](const GameEnginePlayerAccountErrorExecuteServerScript&) {});
}

}  // namespace dravelin
