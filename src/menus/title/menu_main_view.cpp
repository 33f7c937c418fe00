/*
 * Builds the title screen below the canvas that holds the given menu: first the backdrop and the
 * stadium, then the page with name, buttons and footer, and at the end the privacy popup. The
 * widgets made on the way are stored in the menu's fields for its own code to use later. The
 * button callbacks capture the menu by reference, so it has to live as long as the buttons do.
 */
#include "account/services/popup_policy.h"
#include "menus/title/activity_ticker.h"
#include "menus/title/background.h"
#include "menus/title/menu_main.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_builder.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr const char* kSupportMailAddress = "help@dravelin-football.example";
constexpr const char* kPrivacyPolicyURL = "https://dravelin-football.example/privacy";
constexpr float kButtonWidth = 320;

/// The floodlit stadium and the glow behind the name, dimmed while another screen is up.
Background& AddBackground(Node& canvas) {
    const Box layer = Box(canvas).Stack().Named("Background");
    // Behind every screen; only the menus' shared backdrop goes further back.
    layer.node().SetSiblingIndex(1);
    Background& background = layer.node().Add<Background>();
    const auto picture = layer.Art("backdrops/stadium");
    picture->SetFit(Image::Fit::Cover);
    background.background = picture;
    // The horizontal bounds 0.18 and 0.82 add up to 1, which centres the glow; the 1.12 carries it
    // past the layer's edge, so that it does not end in a visible line there.
    const auto glow = layer.Art(picture::kRays).Span({0.18f, 0.3f}, {0.82f, 1.12f});
    background.backgroundInlays.push_back(glow);
    background.colorNormal = kWhite;
    background.colorBlurred = Color::Hex(0x5A6A90);
    return background;
}

void AddName(Box column) {
    const auto name = column.Column(0).Centered();
    name.Label("DRAVELIN", Type::Hero).Centered().Height(96);
    const auto bar = name.SlantedBar(Tone::Lime).Size(360, 48);
    bar.Label("FOOTBALL", Type::Title).Tinted(kNight);
}

}  // namespace

void BuildMenuMain(MenuMain& menu) {
    // The menu's node must already have a parent, since that parent serves as the canvas for the
    // backdrop, the background and the popup.
    Node& canvas = *menu.GetNode().Parent();
    // Comes before AddBackground, which takes sibling index 1 and counts on the backdrop lying at
    // 0.
    AddBackdrop(canvas);
    menu.background = AddBackground(canvas);
    menu.supportMailAddress = kSupportMailAddress;
    menu.privacyPolicyURL = kPrivacyPolicyURL;
    // Both templates are stored as functions and not called here; a dialog is built when one is
    // asked for.
    menu.dialogTemplate = BuildDialog;
    menu.scrollingDialogTemplate = BuildScrollingDialog;

    const Page page(menu, "", {.underHeader = false});
    const auto middle = page.Column().Grow().Centered();
    // This spacer and the one after the buttons share the spare height, which keeps name and
    // buttons in the middle.
    middle.Spacer();
    AddName(middle);

    const auto panel = middle.Column(kSmallGap).Centered().Named("Buttons");
    menu.panelButtons = panel.node();
    menu.buttonPlay = panel
                          .Primary(
                              "PLAY", [&menu] { menu.OnPlayClicked(); }, icon::kPlay)
                          .Width(kButtonWidth)
                          .FocusFirst();
    menu.buttonTutorial = panel
                              .Primary(
                                  "TUTORIAL", [&menu] { menu.OnTutorialClicked(); }, icon::kBall)
                              .Width(kButtonWidth)
                              .FocusFirst();
    menu.buttonSettings =
        panel
            .Secondary(
                "SETTINGS", [&menu] { menu.OnSettingsClicked(); }, icon::kSettings)
            .Width(kButtonWidth);
    menu.buttonMoreGames =
        panel
            .Secondary(
                "MORE GAMES", [&menu] { menu.OnMoreGamesClicked(); }, icon::kGlobe)
            .Width(kButtonWidth);
    menu.buttonAutoPlay =
        panel
            .Secondary(
                "AUTO PLAY", [&menu] { menu.OnAutoPlayClicked(); }, icon::kFastForward)
            .Width(kButtonWidth);
    // The same five buttons in the order they stand on the screen. A button added to the panel has
    // to be added here too, or code that walks this list passes it by.
    menu.buttons = {menu.buttonPlay, menu.buttonTutorial, menu.buttonSettings, menu.buttonMoreGames,
                    menu.buttonAutoPlay};
    middle.Spacer();

    const auto footer = page.Footer();
    const auto quit = footer.Secondary(
        "QUIT", [&menu] { menu.OnAskQuit(); }, icon::kExit);
    // The cancel input goes to the same button, so both ways of quitting pass through OnAskQuit.
    BindKey(*quit, "UICancel");
    menu.labelVersion = footer.Label({}, Type::Note);
    const auto hint = footer.TextButton(
        "PRIVACY POLICY", Tone::Panel, [&menu] { menu.OnPrivacyPolicyClicked(); }, icon::kInfo);
    menu.panelPrivacyPolicyHint = hint.node();
    AddActivityTicker(footer).Grow().Height(kTouchSize);

    // The popup hangs on the canvas and not in the page, and takes the same URL constant as the
    // menu, so that both lead to one address.
    auto& popup = AddMenu<PopupPolicy>(canvas, "PopupPolicy", MenuMotion::Popup);
    BuildPopupPolicy(popup);
    popup.privacyPolicyURL = kPrivacyPolicyURL;
    menu.popupPolicy = popup;
}

}  // namespace dravelin
