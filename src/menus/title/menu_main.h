#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Background;
class Button;
class Dialog;
class GameEngineItemDefinition;
class PopupPolicy;
class Text;
struct GameEnginePlayerAccountLoginResult;

/// The title screen, and the gate that every start passes: the latest version, the login or
/// offline play, the recommended version, the privacy policy and the consent. After a match it
/// only passes the menus on to the screen that the match set-up named.
class MenuMain : public Menu {
public:
    // Set by the view

    Template dialogTemplate;
    /// Keeps the long text of the privacy policy.
    Template scrollingDialogTemplate;
    Handle<Menu> menuMoreGames;
    Handle<Menu> menuGameMode;
    Handle<Background> background;
    /// The screens that may open after a match, found by their node's name.
    std::vector<Handle<Menu>> backToMenus;
    Handle<Button> buttonPlay, buttonAutoPlay, buttonMoreGames, buttonSettings, buttonTutorial;
    /// All of the above, hidden together.
    std::vector<Handle<Button>> buttons;
    /// What holds them, and comes in once the gate is passed.
    Handle<Node> panelButtons;
    Handle<Text> labelVersion;
    /// The small link to the privacy policy.
    Handle<Node> panelPrivacyPolicyHint;
    GameEngineItemDefinition* rewardPlayedTutorial = nullptr;
    Handle<PopupPolicy> popupPolicy;
    /// The maker's, shown to a banned player.
    std::string supportMailAddress;
    std::string privacyPolicyURL;

    // Hooks

    void OnCreate() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnMenuClosed() override;
    void UpdateAutoplay() override;

    // Buttons

    void OnPlayClicked();
    void OnSettingsClicked();
    void OnMoreGamesClicked();
    void OnTutorialClicked();
    void OnAutoPlayClicked();
    void OnPrivacyPolicyClicked();
    void OnAskQuit();
    void OnBackClicked();

    // The gate, in its order

    void TryLogin();
    void OnLoginStatusCallback(const std::string& status);
    void OnPlayerLoginWithResult(const GameEnginePlayerAccountLoginResult& result);
    void OnConnectionFailed(const GameEnginePlayerAccountLoginResult& result,
                            const std::optional<std::string>& cause);
    void LogLoginError(const GameEnginePlayerAccountLoginResult& result,
                       const std::optional<std::string>& cause) const;
    void OnConnectionSuccess();
    void ShowInvalidVersion(const std::string& requiredVersion);
    void OnDownloadNewVersion(Dialog& dialog);
    void OnVersionOk(Dialog* dialog);
    void ShowPolicy();
    void OnDontAccept(Dialog& dialog);
    void OnPlayerReady(Dialog* dialog);
    void OnLoginTryAgain(Dialog& dialog);
    void OnPlayOffline(Dialog& dialog);
    void OnReLoginRequired();
    void OnQuit(Dialog& dialog);
    void OnQuitCancel(Dialog& dialog);
    void UpdateButtons(bool show);
    /// Brings the buttons in.
    void ShowButtons();
    void RemoveDelegates();

    /// Whether `version` comes before `than`. A text that is no version never blocks.
    static bool IsOlderVersion(const std::string& version, const std::string& than);
    /// The storage key that remembers the acceptance of this version of the policy.
    static std::string PolicyAcceptedKey(const std::string& version);

private:
    bool ReturnAfterMatch();
    bool HasPlayedTutorial() const;
    Dialog& MakeDialog(const Template& dialogTemplate) const;
    void ShowNoConnection(const GameEnginePlayerAccountLoginResult& result,
                          const std::optional<std::string>& cause);
    void OpenPolicyPage();
    void OnConsent(bool policy, bool ads);

    std::vector<Ticket> subscriptions_;
    Ticket showButtons_;
};

void BuildMenuMain(MenuMain& menu);

}  // namespace dravelin
