#pragma once

#include <optional>
#include <string>

#include "framework/core/singleton.h"

namespace dravelin {

/// Push messages. This machine has no token for them, so there is none to tell the backend.
class GameEnginePushNotification : public GameEngineSingleton<GameEnginePushNotification> {
public:
    /// The device's push token. Nothing here provides one.
    std::optional<std::string> token;
    bool pushNotificationsEnabled = false;

    /// When the player is ready to play.
    void RegisterPushNotifications();
    /// After every login.
    void RelinkPlayerAccount() {}
    bool ArePushNotificationEnabled() const { return token.has_value(); }
};

}  // namespace dravelin
