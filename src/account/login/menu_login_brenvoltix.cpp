/*
 * Runs the login screen: it switches between the login, registration and recovery panels, passes
 * the typed text to the account and shows the outcome. Each action starts a request whose success
 * goes to its own result handler and whose failure goes to OnLoginError. The result handlers leave
 * the screen through OnCancel, which moves back one step at a time, so how far it goes depends on
 * the panel that is showing.
 */
#include "account/login/menu_login_brenvoltix.h"

#include "account/player_account.h"
#include "account/services/game_center.h"
#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "platform//canvas/controls/input_field.h"
#include "platform/canvas/text/text.h"
#include "ui/menu/menu_manager.h"
#include "ui/widgets/optional_parts.h"

namespace dravelin {
namespace {

using parts::SetText;
using parts::Show;

// A panel the view has not set counts as hidden, just as a missing input field reads as empty text
// below.
bool Shows(const Handle<Node>& panel) { return panel && panel->IsActiveSelf(); }

std::string TextOf(const Handle<InputField>& field) { return field ? field->GetText() : ""; }

void Click() { GameEngineAudio::Instance()->Click(false); }

PlayerAccount& Account() { return *PlayerAccount::Instance(); }

}  // namespace

void MenuLoginBrenvoltix::OnCreate() {
    Menu::OnCreate();
    location = "Login";
}

void MenuLoginBrenvoltix::OnMenuOpen() {
    Menu::OnMenuOpen();
    // Reopening starts at the login panel again, whichever panel was left showing.
    ShowLogin();
}

void MenuLoginBrenvoltix::ShowLogin() {
    Show(panelRegister, false);
    Show(panelForgotPassword, false);
    Show(panelLogin, true);
    Show(panelLoginGameCenter, false);
    // A button that could only fail is no way to log in.
    Show(panelLoginGooglePlay, GameEngineGameCenter::Instance()->IsAvailable());
    const GameEngineBuildConfiguration* build = GameEngine::buildConfiguration();
    // Without a build configuration the social login stays hidden.
    Show(panelLoginFacebook, build && build->isFacebookSDKSupported());
    SetText(labelStatusLogin, "");
}

void MenuLoginBrenvoltix::ShowRegister() {
    Show(panelLogin, false);
    Show(panelForgotPassword, false);
    Show(panelRegister, true);
    SetText(labelStatusRegister, "");
}

void MenuLoginBrenvoltix::ShowForgotPassword() {
    Show(panelLogin, false);
    Show(panelRegister, false);
    Show(panelForgotPassword, true);
    SetText(labelStatusForgotPassword, "");
}

bool MenuLoginBrenvoltix::ShowsRegister() const { return Shows(panelRegister); }
bool MenuLoginBrenvoltix::ShowsForgotPassword() const { return Shows(panelForgotPassword); }

void MenuLoginBrenvoltix::OnShowLoginPanel() {
    Click();
    ShowLogin();
}

void MenuLoginBrenvoltix::OnShowRegisterPanel() {
    Click();
    ShowRegister();
}

void MenuLoginBrenvoltix::OnShowForgotPasswordPaneFl() {
    Click();
    ShowForgotPassword();
}

// The fields are passed on as typed, even when empty. Whatever the account objects to comes back
// through OnLoginError.
void MenuLoginBrenvoltix::OnLogin() {
    ShowSpinner("LOGGING IN...");
    Account().LoginWithBrenvoltixID(
        TextOf(inputLoginUserName), TextOf(inputLoginPassword),
        Guarded([this](const auto&) { OnLoginResult(); }),
        Guarded([this](const GameEnginePlayerAccountError& error) { OnLoginError(error); }));
}

void MenuLoginBrenvoltix::OnRegister() {
    ShowSpinner("REGISTERING...");
    Account().AddBrenvoltixID(
        TextOf(inputRegisterUserName), TextOf(inputRegisterPassword), TextOf(inputRegisterEMail),
        Guarded([this](const auto&) { OnAddBrenvoltixIDResult(); }),
        Guarded([this](const GameEnginePlayerAccountError& error) { OnLoginError(error); }));
}

void MenuLoginBrenvoltix::OnSend() {
    Account().SendRecoveryMail(
        TextOf(inputForgotPasswordEMail),
        Guarded([this](const auto&) { OnSendRecoveryMailResult(); }),
        Guarded([this](const GameEnginePlayerAccountError& error) { OnLoginError(error); }));
}

void MenuLoginBrenvoltix::OnLoginFacebook() {
    ShowSpinner("CONNECTING...");
    Account().LoginWithFacebook(
        Guarded([this](const auto&) { OnLoginResult(); }),
        Guarded([this](const GameEnginePlayerAccountError& error) { OnLoginError(error); }));
}

void MenuLoginBrenvoltix::OnLoginGooglePlay() {
    ShowSpinner("CONNECTING...");
    // Kept as one callback because it is needed in two places: at once when the player is already
    // authenticated, otherwise after authentication succeeds.
    auto logIn = Guarded([this] {
        Account().LoginWithGooglePlay(
            Guarded([this](const auto&) { OnLoginResult(); }),
            Guarded([this](const GameEnginePlayerAccountError& error) { OnLoginError(error); }));
    });
    GameEngineGameCenter& services = *GameEngineGameCenter::Instance();
    if (services.IsAuthenticated()) return logIn();
    // The game services report a failure as plain text, so it is wrapped in an account error to
    // share the handler of the other logins.
    services.Authenticate(logIn, Guarded([this](const std::string& message) {
                              GameEnginePlayerAccountError error;
                              error.errorMessage = message;
                              OnLoginError(error);
                          }));
}

void MenuLoginBrenvoltix::OnCancel() {
    Click();
    // A pending delayed cancel is dropped first. Otherwise it would fire after this one and take a
    // second step back, from the login panel out of the screen.
    delayedCancel_.Cancel();
    // From registration or recovery this only returns to the login panel; from the login panel it
    // closes the screen.
    if (ShowsForgotPassword() || ShowsRegister()) return ShowLogin();
    if (menuManager && IsOpen()) menuManager->PopMenu();
}

void MenuLoginBrenvoltix::OnBackClicked() {
    Click();
    if (menuManager) menuManager->BackMenu();
}

void MenuLoginBrenvoltix::OnLoginResult() {
    HideSpinner();
    OnCancel();
}

// Registration succeeds on the register panel, where OnCancel only goes back to the login panel,
// so a second step is needed to close the screen. The open check keeps that step from popping
// another menu if OnCancel has already closed this one.
void MenuLoginBrenvoltix::OnAddBrenvoltixIDResult() {
    HideSpinner();
    OnCancel();
    if (menuManager && IsOpen()) menuManager->PopMenu();
}

void MenuLoginBrenvoltix::OnSendRecoveryMailResult() {
    HideSpinner();
    // Replaces an earlier countdown, so sending twice in quick succession still leads to a single
    // step back.
    delayedCancel_.Cancel();
    // The delay leaves the confirmation readable before the panel goes away. Unscaled time keeps
    // it running when game time is slowed or paused.
    delayedCancel_ = After(
        1, [this] { OnCancel(); }, TimeBase::Unscaled);
    SetText(labelStatusForgotPassword, "Recovery mail sent");
}

void MenuLoginBrenvoltix::OnLoginError(const GameEnginePlayerAccountError& error) {
    HideSpinner();
    // The handler is shared and does not know which panel started the request, so all three labels
    // get the text. Showing a panel clears its own label, so an old error does not reappear there.
    for (const Handle<Text>& label :
         {labelStatusLogin, labelStatusRegister, labelStatusForgotPassword}) {
        SetText(label, error.errorMessage);
    }
}

}  // namespace dravelin
