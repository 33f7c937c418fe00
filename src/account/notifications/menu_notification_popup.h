#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/render/texture.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Image;
class Text;

struct MenuTitleNewsImages {
    std::string name;
    TextureRef sprite;
};

struct MenuTitleNewsSounds {
    std::string name;
    AudioClipRef audioClip;
};

/// The popup for one of the account's notifications: its texts and picture, and a button that runs
/// the notification's action.
class MenuNotificationPopup : public Menu {
public:
    // Set by the view

    Handle<Text> labelTopHeader, labelHeader, labelDescription, labelAction;
    Handle<Image> image;
    /// The pictures and sounds that a notification may name.
    std::vector<MenuTitleNewsImages> images;
    std::vector<MenuTitleNewsSounds> sounds;
    Handle<Node> panelActionDesc, panelBundle, panelBack, panelAction;
    Handle<Text> labelActionDesc, labelBundle;
    Handle<Node> imageActionDescCoins, imageActionDescCash, imageActionDescStrikeThrough;

    std::shared_ptr<GameEnginePlayerAccountNotification> notification;

    /// After the popup was pushed. Marks the notification read.
    void ShowNotification(std::shared_ptr<GameEnginePlayerAccountNotification> shown);
    /// What the action button does, and the back button of a reward.
    void PerformAction();
    void OnActionClicked();
    void OnBackClicked();
    /// No operation of the game calls it.
    void ShowOldPrice(const std::string& price, const std::string& currency);

    void UpdateAutoplay() override;

    /// The named picture of `images`, if there is one.
    TextureRef FindImage(const std::string& name) const;

private:
    void Pop(bool ignoreNotify);
    void Complete() const;
};

void BuildMenuNotificationPopup(MenuNotificationPopup& popup);

}  // namespace dravelin
