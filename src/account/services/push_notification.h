#pragma once

#include <optional>
#include <string>

#include "framework/core/singleton.h"

namespace dravelin {

/// Push messages: this device's registration with the backend, and messages to other players. This
/// machine has no token for them, so there is nothing to register.
class GameEnginePushNotification : public GameEngineSingleton<GameEnginePushNotification> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEnginePushNotification"};
    /// The device's push token. Nothing here provides one.
    std::optional<std::string> token;
    bool pushNotificationsEnabled = false;

    /// Where the build supports push, looks for the device's token every second.
    void OnCreate() override;
    /// Where the platform hands over its push token.
    void UpdateDeviceToken() {}
    /// When the player is ready to play.
    void RegisterPushNotifications();
    /// After every login: tells the backend this device's token, if there is one.
    void RelinkPlayerAccount();
    /// Asks the backend to send `message` to the player. Nobody hears the outcome.
    void SendPushNotification(const std::string& playerID, const std::string& message);
    bool ArePushNotificationEnabled() const { return token.has_value(); }
};

}  // namespace dravelin
