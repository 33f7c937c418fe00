/*
 * Lists the player's messages as rows and opens one in the notification popup when it is clicked.
 * Opening the screen runs Rebuild, which replaces all rows with new ones from PlayerAccount. A
 * click pushes the popup and gives it the message; once a menu above is popped, OnMenuPoped fills
 * the existing rows again, so that a message read meanwhile loses its mark. Rows and popup share
 * the notification objects, which is why no result has to be passed back.
 */
#include "account/notifications/menu_message_center.h"

#include "account/notifications/menu_notification_popup.h"
#include "account/player_account.h"
#include "framework/audio/audio.h"
#include "menus/header/menu_header.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/scroll_rect.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/scroll/scroll_view.h"

namespace dravelin {
namespace {

// Rows are children of the scroll rect's content, not of the view itself. The view needs a
// ScrollRect with its content set before this is called.
Node& ListOf(const GameEngineScrollView& view) {
    return view.GetNode().Get<ScrollRect>()->content->GetNode();
}

}  // namespace

// A row

void NewsEntry::SetNotification(std::shared_ptr<GameEnginePlayerAccountNotification> shown,
                                const MenuNotificationPopup* popup) {
    // The row keeps the notification even when it is null, but then leaves its widgets as they
    // were.
    notification = std::move(shown);
    if (!notification) return;
    if (labelTitle) labelTitle->SetText(notification->MessageCenterRowTitle());
    if (labelMessage) {
        const std::string& text = notification->MessageCenterRowText();
        labelMessage->SetText(text);
        // An empty text takes its label out of the layout, so the title alone stands in the middle
        // of the row.
        labelMessage->GetNode().SetActive(!text.empty());
    }
    if (image) {
        // A texture the notification carries itself wins over the picture found by name. With
        // neither, the image turns transparent instead of inactive, so it keeps its place and the
        // titles of all rows stay in line.
        TextureRef picture = popup ? popup->FindImage(notification->Image) : nullptr;
        if (notification->texture) picture = notification->texture;
        image->SetTexture(picture);
        image->SetColor(picture ? kWhite : kWhite.WithAlpha(0));
    }
    if (imageNew) imageNew->SetActive(!notification->IsRead());
}

void NewsEntry::OnClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (onClicked) onClicked();
}

// The screen

std::vector<NewsEntry*> MenuMessageCenter::Rows() const {
    std::vector<NewsEntry*> rows;
    if (!scrollView) return rows;
    for (Node* child : ListOf(*scrollView).Children()) {
        if (auto* row = child->Get<NewsEntry>()) rows.push_back(row);
    }
    return rows;
}

void MenuMessageCenter::Rebuild() {
    // The empty state comes first, so each early return below leaves the notice showing and no
    // focus link to a row that is about to be destroyed.
    if (labelNoNews) labelNoNews->SetActive(true);
    if (buttonBack) buttonBack->navigation.down = {};
    if (!scrollView || !rowTemplate) return;
    ListOf(*scrollView).DestroyChildren();

    MenuNotificationPopup* popup = menuManager ? menuManager->menuNotificationPopup.Get() : nullptr;
    int index = 0;
    for (const auto& notification : PlayerAccount::Instance()->GetMessageCenterNotifications()) {
        Node& node =
            Instantiate(rowTemplate, "Message " + std::to_string(index++), &ListOf(*scrollView));
        auto* row = node.Get<NewsEntry>();
        if (!row) continue;
        row->SetNotification(notification, popup);
        // The callback holds its own share of the notification, and asks the manager for the popup
        // at the time of the click instead of keeping the pointer from above.
        row->onClicked = Guarded([this, notification] {
            MenuNotificationPopup* shown =
                menuManager ? menuManager->menuNotificationPopup.Get() : nullptr;
            if (!shown) return;
            // The popup is pushed before it is filled, so the message is set on a menu that has
            // already been opened.
            menuManager->PushMenu(shown);
            shown->ShowNotification(notification);
        });
    }
    scrollView->Scroll(ScrollEnd::Beginning, true);

    const std::vector<NewsEntry*> rows = Rows();
    if (rows.empty() || !rows.front()->button) return;
    if (buttonBack) {
        // Linked both ways, so that focus can go down from the back button to the first row and up
        // again.
        buttonBack->navigation.down = rows.front()->button.Get();
        rows.front()->button->navigation.up = buttonBack.Get();
    }
    if (labelNoNews) labelNoNews->SetActive(false);
}

void MenuMessageCenter::OnCreate() {
    Menu::OnCreate();
    location = "MessageCenter";
    menuHeader = FindMenu<MenuHeader>();
}

void MenuMessageCenter::OnMenuOpen() {
    Menu::OnMenuOpen();
    Rebuild();
}

void MenuMessageCenter::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    const MenuNotificationPopup* popup =
        menuManager ? menuManager->menuNotificationPopup.Get() : nullptr;
    // Refilling the rows in place keeps the scroll position and the focus links, which Rebuild
    // would reset. It neither adds nor removes rows.
    for (NewsEntry* row : Rows()) row->SetNotification(row->notification, popup);
}

void MenuMessageCenter::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (menuManager) menuManager->BackMenu();
}

void MenuMessageCenter::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    // The game mode menu is known to MenuManager alone; with another kind of manager the click
    // makes its sound and the screen stays.
    if (auto* manager = dynamic_cast<MenuManager*>(menuManager.Get())) {
        manager->ShowMenu(manager->menuGameMode.Get());
    }
}

}  // namespace dravelin
