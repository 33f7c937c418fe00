#pragma once

#include "framework/core/singleton.h"

namespace dravelin {

/// Push messages. This machine has no token for them, so there is none to tell the backend.
class GameEnginePushNotification : public GameEngineSingleton<GameEnginePushNotification> {
public:
    /// After every login.
    void RelinkPlayerAccount() {}
};

}  // namespace dravelin
