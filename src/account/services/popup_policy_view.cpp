#include "account/services/popup_policy.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

/// A row that flips a choice, with a mark for yes and one for no.
void AddChoice(Box popup, std::string caption, Action flip, Handle<Image>& yes, Handle<Image>& no) {
    const auto row = popup.ListRow(std::move(flip)).Height(kTouchSize + kSmallGap);
    row.Label(std::move(caption), Type::Body).Grow();
    yes = row.Icon(icon::kCheck, 32).Tinted(kLime);
    no = row.Icon(icon::kClose, 32).Tinted(kCoral);
}

}  // namespace

void BuildPopupPolicy(PopupPolicy& popup) {
    const Popup window(popup, "BEFORE YOU PLAY", {640, 0});
    // Asked after the policy dialog as well, because these choices are the account's, kept by the
    // server, while the policy dialog's answer stays on this device.
    window.Label(
        "Your account keeps these choices. To play, accept the privacy policy; whether "
        "adverts may be personalised is up to you.",
        Type::Body);
    AddChoice(
        window, "I have read and accept the privacy policy",
        [&popup] { popup.OnTogglePolicyClicked(); }, popup.imageConsentPolicyYes,
        popup.imageConsentPolicyNo);
    AddChoice(
        window, "Show me adverts that suit my interests", [&popup] { popup.OnToggleAdsClicked(); },
        popup.imageConsentAdsYes, popup.imageConsentAdsNo);
    const auto footer = window.Footer();
    footer.Secondary(
        "READ THE POLICY", [&popup] { popup.OnReadPolicyClicked(); }, icon::kInfo);
    popup.buttonConfirm = footer.Primary(
        "CONFIRM", [&popup] { popup.OnConfirmClicked(); }, icon::kCheck);
}

}  // namespace dravelin
