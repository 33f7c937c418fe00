#pragma once

#include <string>

#include "data/definitions/game_mode_definition.h"
#include "platform/scene/node.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class CanvasGroup;
class CoinMover;
class GameModeBadge;
class GameProfile;
class MenuGameMode;
class Text;

/// One of the hub's ways to play. It shows its screen, and may be locked while offline: then it
/// hides, or greys out, or stays as it is.
class MenuButton : public Component {
public:
    // Set by the view

    /// None for a button that acts otherwise.
    Handle<Menu> menuToOpen;
    Handle<MenuGameMode> menuGameMode;
    bool hideIfLocked = false, disableIfLocked = false, lockIfOffline = false;
    /// Shown while the button can be used, and while it is locked.
    Handle<Node> disablePanel, panelOffline;
    std::string slidingTextOnline, slidingTextOffline;
    Handle<Text> labelSlidingText;
    Handle<GameModeBadge> promotionBadge;
    /// The relative chance of this button in the automatic test mode.
    int autoPlayWeight = 1;

    // State

    GameProfile* gameProfile = nullptr;
    Handle<Button> button;
    Handle<CanvasGroup> canvasGroup;
    bool isEnabled = true;
    /// Its screen is not in the scene, so it stays hidden.
    bool screenMissing = false;

    virtual void UpdateSlidingText();
    virtual void OnClicked();
    /// Every time that the hub opens.
    virtual void OnUpdate();
    virtual void OnClose() {}

    void EnableItem();
    void DisableItem();
    /// Clicks it, if it can be clicked.
    bool TryAutoplay();

    void OnFirstFrame() override;

protected:
    void SelectGameMode(GameMode mode) const;
    static bool LoggedIn();
};

class MenuButtonQuickGame : public MenuButton {
public:
    void OnClicked() override;
};

class MenuButtonSeasons : public MenuButton {
public:
    void OnClicked() override;
};

class MenuButtonWorldCup : public MenuButton {
public:
    MenuButtonWorldCup() { autoPlayWeight = 30; }
    void OnClicked() override;
};

class MenuButtonOnline : public MenuButton {
public:
    void OnClicked() override;
    /// Below the rank that title data asks for, the button only explains so.
    bool IsRankLocked() const;
    int lockRank() const;
};

class MenuButtonTeamEditor : public MenuButton {
public:
    void OnClicked() override;
};

class MenuButtonShop : public MenuButton {
public:
    static constexpr const char* kNewStuff = "NEW STUFF AVAILABLE";

    /// The marker of something new to buy.
    Handle<Node> imageAvailable;
    /// Carries the caption, and shows only while that says something.
    Handle<Node> panelSlidingText;

    void OnClicked() override;
    void OnUpdate() override;
};

class MenuButtonFreeCoins : public MenuButton {
public:
    Handle<Text> labelTitleSub;
    Handle<CoinMover> coinMover;

    MenuButtonFreeCoins() { autoPlayWeight = 0; }

    /// Of the video reward for the player's rank; empty to leave the caption as it is.
    static std::string Caption();

    void OnClicked() override;
    void OnUpdate() override;
    void OnClose() override;
    /// Once the whole video was watched.
    void OnVideoWatched();
};

class MenuButtonTutorial : public MenuButton {
public:
    void OnClicked() override;
};

class MenuButtonHallOfFame : public MenuButton {};
class MenuButtonRanking : public MenuButton {};

}  // namespace dravelin
