#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/scene.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Dialog;
class MenuButton;
class MenuManager;

/// The hub behind the title screen's play button: a button for every way to play. It also hands
/// out the junior teams' pass once the tutorial is done, and sends a stale login back to the title
/// screen.
class MenuGameMode : public Menu {
public:
    static constexpr const char* kOfflineHeader = "OFFLINE MODE";
    /// Under the back button's arrow, which leads to the title screen.
    static constexpr std::string_view kBackCaption = "TITLE";

    // Set by the view

    Handle<Menu> menuMain;
    AudioClipRef audioClipStandard;
    std::vector<Handle<MenuButton>> menuButtons;
    Template dialogTemplate;

    // State

    /// From the opened step to the close step.
    bool isOpened = false;

    /// Gives the buttons the screens of the scene, by their nodes' names. A button whose screen is
    /// missing stays hidden.
    void IntroduceScreens(MenuManager& manager);

    // Hooks

    void OnCreate() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnMenuClose() override;
    void UpdateAutoplay() override;
    bool NotificationCanShow(NotificationType type) override;
    void OnNetworkRoomJoined() override;

    void UpdateButtons();
    void RemoveCallbacks();
    void OnReLoginRequired();
    void OnBackClicked();
    void OnHomeClicked();
    void OnOptionsClicked();

    /// A dialog with one button on the left, which the cancel key presses too.
    Dialog& ShowNotice(std::string header, std::string title, std::string button);

private:
    bool HasJuniorPass() const;
    void GrantJuniorPass();

    Ticket relogin_;
};

void BuildMenuGameMode(MenuGameMode& menu);

}  // namespace dravelin
