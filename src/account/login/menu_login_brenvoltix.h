#pragma once

#include "account/account_base.h"
#include "platform/scene/task.h"
#include "ui/menu/menu.h"

namespace dravelin {

class InputField;
class Text;

/// Logging in with a user name and password, registering one for the current player, and the
/// recovery mail; with the social-network and game-services logins beside them. The account does
/// the work; the screen starts it and shows the answers.
class MenuLoginBrenvoltix : public Menu {
public:
    // Set by the view

    Handle<Node> panelLogin, panelRegister, panelForgotPassword, panelLoginFacebook,
        panelLoginGooglePlay, panelLoginGameCenter;
    Handle<InputField> inputLoginUserName, inputLoginPassword, inputRegisterUserName,
        inputRegisterPassword, inputRegisterEMail, inputForgotPasswordEMail;
    Handle<Text> labelStatusLogin, labelStatusRegister, labelStatusForgotPassword;

    void OnCreate() override;
    void OnMenuOpen() override;
    void UpdateAutoplay() override { OnCancel(); }

    void ShowLogin();
    void ShowRegister();
    void ShowForgotPassword();

    void OnShowLoginPanel();
    void OnShowRegisterPanel();
    void OnShowForgotPasswordPaneFl();
    void OnLogin();
    void OnRegister();
    void OnSend();
    /// Also started by the screens that offer to link the social-network account.
    void OnLoginFacebook();
    void OnLoginGooglePlay();
    void OnLoginGameCenter() {}
    void OnLinkBrenvoltixID() {}
    void OnCancel();
    void OnBackClicked();

    void OnLoginResult();
    void OnAddBrenvoltixIDResult();
    void OnSendRecoveryMailResult();
    void OnLoginError(const GameEnginePlayerAccountError& error);

    /// Which panel shows, for tests and the back key.
    bool ShowsRegister() const;
    bool ShowsForgotPassword() const;

private:
    Ticket delayedCancel_;
};

void BuildMenuLoginBrenvoltix(MenuLoginBrenvoltix& menu);

}  // namespace dravelin
