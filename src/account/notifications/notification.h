#pragma once

#include <string>

namespace dravelin {

/// Flags: a notification has one, a menu allows several.
enum class NotificationType {
    None = 0,
    Notification = 1,
    Reward = 2,
    Offer = 4,
    Wheel = 8,
    News = 16,
    Challenge = 32,
};

constexpr NotificationType operator|(NotificationType a, NotificationType b) {
    return static_cast<NotificationType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool SharesFlag(NotificationType a, NotificationType b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// A message to the player, or an item of the title's news.
struct GameEnginePlayerAccountNotification {
    using NotificationType = dravelin::NotificationType;

    std::string Id;
    NotificationType Type = NotificationType::Notification;
    std::string Title;
    std::string Message;
};

}  // namespace dravelin
