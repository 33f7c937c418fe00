#pragma once

namespace dravelin {

class MenuManager;
class Node;

/// The notification popup and the message centre.
void AddNotificationMenus(Node& canvas);
void IntroduceNotificationMenus(MenuManager& manager);

}  // namespace dravelin
