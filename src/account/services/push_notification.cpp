#include "account/services/push_notification.h"

#include "framework/core/game_engine.h"

namespace dravelin {

void GameEnginePushNotification::RegisterPushNotifications() {
    if (GameEngine::RequireBuildConfiguration().isPushNotificationSupported() && !token) {
        pushNotificationsEnabled = true;
    }
}

}  // namespace dravelin
