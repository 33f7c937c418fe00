/*
 * Creates the notification popup and the message centre on a canvas and makes them known to the
 * menu manager. IntroduceNotificationMenus looks both up by type, so AddNotificationMenus has to
 * run first.
 */
#include "account/notifications/notification_menus.h"

#include "account/notifications/menu_message_center.h"
#include "account/notifications/menu_notification_popup.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {

void AddNotificationMenus(Node& canvas) {
    BuildMenuNotificationPopup(
        AddMenu<MenuNotificationPopup>(canvas, "MenuNotificationPopup", MenuMotion::Popup));
    BuildMenuMessageCenter(AddMenu<MenuMessageCenter>(canvas, "MenuMessageCenter"));
}

void IntroduceNotificationMenus(MenuManager& manager) {
    manager.menuNotificationPopup = FindMenu<MenuNotificationPopup>();
    manager.menuMessageCenter = FindMenu<MenuMessageCenter>();
}

}  // namespace dravelin
