#pragma once

#include <memory>

#include "ui/menu/menu.h"

namespace dravelin {

/// The popup for one of the account's notifications.
class MenuNotificationPopup : public Menu {
public:
    std::shared_ptr<GameEnginePlayerAccountNotification> notification;

    /// After the popup was pushed.
    void ShowNotification(std::shared_ptr<GameEnginePlayerAccountNotification> shown) {
        notification = std::move(shown);
    }
};

}  // namespace dravelin
