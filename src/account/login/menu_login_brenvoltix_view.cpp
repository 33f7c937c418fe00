/*
 * Builds the window of the login screen and stores the handles of its panels, fields and labels in
 * the menu, which uses them to switch panels and read input. Buttons hold no logic and call the
 * menu's methods. They capture the menu by reference, so it has to outlive the nodes built here.
 * Only the login panel starts visible.
 */
#include "account/login/menu_login_brenvoltix.h"
#include "platform/canvas/controls/input_field.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kWindowWidth = 640;
constexpr float kFieldHeight = kTouchSize;

// Returns the handle for the menu to keep, since the text is read from the field when a button is
// pressed.
Handle<InputField> AddField(Box panel, std::string placeholder, bool password = false) {
    const auto field = panel.Input(std::move(placeholder)).Height(kFieldHeight);
    if (password) field->SetPassword(true);
    return field;
}

Handle<Text> AddStatus(Box panel) {
    // Starts empty but with a fixed height, so the controls below do not move when a message
    // appears.
    auto status = panel.Label({}, Type::Note).Tinted(kCoral).Verbatim().Height(24);
    return status;
}

/// The password reset and the logins through other services, under the main buttons.
void AddOtherLogins(MenuLoginBrenvoltix& menu, Box login) {
    const auto otherWays = login.Row(kSmallGap).Height(kButtonHeight);
    otherWays
        .Secondary(
            "FORGOT PASSWORD", [&menu] { menu.OnShowForgotPasswordPaneFl(); }, icon::kMail)
        .Grow();
    // The button sits in a stack of its own whose node is handed to the menu. ShowLogin can then
    // hide the whole choice where this login is not supported.
    const auto social = otherWays.Stack().Grow().Named("PanelLoginSocial");
    menu.panelLoginFacebook = social.node();
    social.Secondary(
        "SOCIAL LOGIN", [&menu] { menu.OnLoginFacebook(); }, icon::kFriends);
    // Wrapped for the same reason: ShowLogin shows this node only while the game services are
    // available.
    const auto services = otherWays.Stack().Grow().Named("PanelLoginGameServices");
    menu.panelLoginGooglePlay = services.node();
    services.Secondary(
        "GAME SERVICES", [&menu] { menu.OnLoginGooglePlay(); }, icon::kGamepad);
    // Has no button and starts hidden. ShowLogin hides it again each time, so the handle has to
    // exist but shows nothing.
    const auto gameCenter = otherWays.Stack().Grow().Named("PanelLoginGameCenter").Hidden();
    menu.panelLoginGameCenter = gameCenter.node();
}

// The one panel built without Hidden, which matches the state ShowLogin sets on opening.
void AddLoginPanel(MenuLoginBrenvoltix& menu, Box window) {
    const auto login = window.Column(kSmallGap).Named("PanelLogin");
    menu.panelLogin = login.node();
    login.Label("Log in to play with your account on this device.", Type::Body);
    menu.inputLoginUserName = AddField(login, "User name");
    menu.inputLoginPassword = AddField(login, "Password", true);
    menu.labelStatusLogin = AddStatus(login);
    const auto loginButtons = login.Row(kSmallGap).Height(kButtonHeight);
    loginButtons
        .Primary(
            "LOG IN", [&menu] { menu.OnLogin(); }, icon::kCheck)
        .Grow();
    loginButtons
        .Secondary(
            "REGISTER", [&menu] { menu.OnShowRegisterPanel(); }, icon::kProfile)
        .Grow();
    // Placed inside the login column, so these buttons disappear together with the login panel.
    AddOtherLogins(menu, login);
}

void AddRegisterPanel(MenuLoginBrenvoltix& menu, Box window) {
    const auto registering = window.Column(kSmallGap).Named("PanelRegister").Hidden();
    // ShowRegister and OnCancel both rely on this handle: one to show the panel, the other to tell
    // whether a step back leads to the login panel or out of the screen.
    menu.panelRegister = registering.node();
    registering.Label("Keep your progress with a user name, a password and your e-mail address.",
                      Type::Body);
    menu.inputRegisterUserName = AddField(registering, "User name");
    menu.inputRegisterPassword = AddField(registering, "Password", true);
    menu.inputRegisterEMail = AddField(registering, "E-mail address");
    menu.labelStatusRegister = AddStatus(registering);
    const auto registerButtons = registering.Row(kSmallGap).Height(kButtonHeight);
    // Goes straight to the login panel and never closes the window, unlike the window's own close
    // button.
    registerButtons
        .Secondary(
            "BACK", [&menu] { menu.OnShowLoginPanel(); }, icon::kBack)
        .Grow();
    // Shares its caption with the button on the login panel, but that one only opens this panel
    // while this one sends the data.
    registerButtons
        .Primary(
            "REGISTER", [&menu] { menu.OnRegister(); }, icon::kCheck)
        .Grow();
}

void AddForgotPasswordPanel(MenuLoginBrenvoltix& menu, Box window) {
    const auto forgot = window.Column(kSmallGap).Named("PanelForgotPassword").Hidden();
    menu.panelForgotPassword = forgot.node();
    forgot.Label("We send a link to set a new password to your e-mail address.", Type::Body);
    // A field of its own, so an address typed for registration is not carried over.
    menu.inputForgotPasswordEMail = AddField(forgot, "E-mail address");
    // Shows the confirmation after a successful send as well as errors.
    menu.labelStatusForgotPassword = AddStatus(forgot);
    const auto forgotButtons = forgot.Row(kSmallGap).Height(kButtonHeight);
    forgotButtons
        .Secondary(
            "BACK", [&menu] { menu.OnShowLoginPanel(); }, icon::kBack)
        .Grow();
    forgotButtons
        .Primary(
            "SEND", [&menu] { menu.OnSend(); }, icon::kMail)
        .Grow();
}

}  // namespace

/// One window with three panels, of which one is shown at a time.
void BuildMenuLoginBrenvoltix(MenuLoginBrenvoltix& menu) {
    const Popup window(menu, "ACCOUNT", {kWindowWidth, 0});
    // Closing goes through OnCancel, so on the registration and recovery panels the first press
    // returns to the login panel, and only the next one closes the window.
    window.Close([&menu] { menu.OnCancel(); });
    // All three panels are built once and stay in the window. Switching only changes which is
    // visible, so text typed into a field is still there when its panel comes back.
    AddLoginPanel(menu, window);
    AddRegisterPanel(menu, window);
    AddForgotPasswordPanel(menu, window);
}

}  // namespace dravelin
