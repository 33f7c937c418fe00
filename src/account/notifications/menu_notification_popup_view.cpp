/*
 * Builds the notification popup: a picture, a header and a text above a footer with a back and an
 * action button. The builder only creates the controls and keeps handles to them in the popup,
 * with the texts still empty. Both buttons hand their clicks on to the popup's own methods.
 */
#include "account/notifications/menu_notification_popup.h"
#include "platform/audio/audio_clip.h"
#include "platform/canvas/controls/button.h"
#include "platform/render/texture.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr Vec2 kPopupSize{720, 0};
constexpr float kPictureHeight = 220;
constexpr Vec2 kButtonSize{340, 56};

}  // namespace

void BuildMenuNotificationPopup(MenuNotificationPopup& popup) {
    popup.dontShowNewsFeed = true;
    const Popup window(popup, "NOTIFICATION", kPopupSize, Tone::Sky);
    popup.labelTopHeader = window.Title();

    const auto content = window.Column(kGap).Padded(Insets::Symmetric(kGap, kSmallGap));
    popup.image = content.Art().Height(kPictureHeight);
    popup.labelHeader = content.Label({}, Type::Heading).Centered();
    popup.labelDescription = content.Label({}, Type::Body).Centered();

    const auto footer = window.Footer();
    // The click handlers hold the popup by reference, so it has to live at least as long as its
    // buttons.
    const auto back = footer.Secondary("LATER", [&popup] { popup.OnBackClicked(); }).Width(200);
    BindKey(*back, "UICancel");
    popup.panelBack = back.node();
    const auto action = footer
                            .Primary(
                                "", [&popup] { popup.OnActionClicked(); }, icon::kForward)
                            .Size(kButtonSize.x, kButtonSize.y)
                            .FocusFirst();
    popup.panelAction = action.node();
    popup.labelAction = action->label;

    // A notification picks one of these by its exact name, so renaming an entry breaks the records
    // that use it. The sound "News" below is what GetTitleNews gives to news without a sound.
    popup.images = {
        {"Coins", LoadTexture(picture::kCoins)},     {"Cash", LoadTexture(picture::kCashStack)},
        {"Gift", LoadTexture(picture::kGift)},       {"Trophy", LoadTexture(picture::kTrophy)},
        {"Ball", LoadTexture(picture::kBall)},       {"Mail", LoadTexture(picture::kMail)},
        {"Friends", LoadTexture(picture::kFriends)}, {"Spin", LoadTexture(picture::kSpin)}};
    popup.sounds = {{"News", LoadAudioClip("ui/Notice")},
                    {"Reward", LoadAudioClip("ui/Reveal")},
                    {"Coin", LoadAudioClip("ui/Coin")}};
}

}  // namespace dravelin
