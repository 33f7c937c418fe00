#pragma once

#include <functional>
#include <memory>

#include "platform/scene/scene.h"
#include "ui/menu/autoplay_steps.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class GameEngineScrollView;
class Image;
class MenuNotificationPopup;
class Text;

/// One message of the message centre; a click opens it in the notification popup.
class NewsEntry : public Component {
public:
    std::function<void()> onClicked;
    Handle<Text> labelTitle, labelMessage;
    Handle<Image> image;
    /// The mark of an unread message.
    Handle<Node> imageNew;
    Handle<Button> button;
    std::shared_ptr<GameEnginePlayerAccountNotification> notification;

    /// `popup` lends its pictures.
    void SetNotification(std::shared_ptr<GameEnginePlayerAccountNotification> shown,
                         const MenuNotificationPopup* popup);
    void OnClicked();
};

/// The notifications that stay listed, newest arrivals last, with a mark on the unread ones.
class MenuMessageCenter : public Menu {
public:
    // Set by the view

    Template rowTemplate;
    Handle<GameEngineScrollView> scrollView;
    Handle<Node> scrollRect;
    Handle<Button> buttonBack;
    Handle<Node> labelNoNews;

    virtual void Rebuild();
    void OnBackClicked();
    /// Automatic test mode: leaves now and then.
    void UpdateAutoplay() override {
        if (AutoplayLeavesNow()) OnBackClicked();
    }

    void OnHomeClicked();

    void OnCreate() override;
    void OnMenuOpen() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;

    std::vector<NewsEntry*> Rows() const;
};

void BuildMenuMessageCenter(MenuMessageCenter& menu);

}  // namespace dravelin
