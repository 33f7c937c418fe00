#pragma once

#include <functional>
#include <string>

#include "protocol/records.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class Image;

/// Asks for consent to the privacy policy, which play needs, and to adverts, which it does not.
/// It closes only through its confirm button.
class PopupPolicy : public Menu {
public:
    /// Policy first, adverts second.
    using OnConsent = std::function<void(bool policy, bool ads)>;

    // Set by the view

    Handle<Button> buttonConfirm;
    Handle<Image> imageConsentAdsYes, imageConsentAdsNo, imageConsentPolicyYes,
        imageConsentPolicyNo;
    std::string privacyPolicyURL;

    bool consentGivenAds = false;
    bool consentGivenPolicy = false;

    /// The stored consent. A failed request counts as none given.
    void ConsentGiven(const OnConsent& onConsent);

    void OnMenuOpen() override;
    /// Now and then ticks the policy and then confirms, as a player who accepts would.
    void UpdateAutoplay() override;
    void UpdateConsent();
    void OnToggleAdsClicked();
    void OnTogglePolicyClicked();
    void OnReadPolicyClicked();
    void OnConfirmClicked();
    void OnConsentGiven();
};

void BuildPopupPolicy(PopupPolicy& popup);

}  // namespace dravelin
