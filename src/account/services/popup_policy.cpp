#include "account/services/popup_policy.h"

#include "account/player_account.h"
#include "economy/ads/ads.h"
#include "framework/audio/audio.h"
#include "framework/helpers/json.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/math/random.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

/// The automatic test mode acts in one of this many frames, as the hub does.
constexpr int kAutoplayStepOdds = 100;

}  // namespace

void PopupPolicy::ConsentGiven(const OnConsent& onConsent) {
    PlayerAccount::Instance()->ExecuteServerScript(
        "GetConsent", Json(), Guarded([onConsent](const Json& result) {
            const Json* stored =
                result.is_object() ? GameEngineJson::FindMember(result, "Consent") : nullptr;
            // A record that cannot be read is no consent either: the player is asked again.
            Consent consent;
            if (stored && stored->is_string()) {
                try {
                    consent =
                        GameEngineJson::DeserializeObject<Consent>(stored->get<std::string>());
                } catch (const GameEngineJson::Error&) {
                    consent = {};
                }
            }
            onConsent(consent.ConsentGivenPolicy, consent.ConsentGivenAds);
        }),
        Guarded([onConsent](const GameEnginePlayerAccountErrorExecuteServerScript&) {
            onConsent(false, false);
        }));
}

void PopupPolicy::OnMenuOpen() {
    consentGivenAds = false;
    consentGivenPolicy = false;
    UpdateConsent();
    Menu::OnMenuOpen();
}

void PopupPolicy::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    if (Random().Range(0, kAutoplayStepOdds) != 0) return;
    if (consentGivenPolicy) return OnConfirmClicked();
    OnTogglePolicyClicked();
}

void PopupPolicy::UpdateConsent() {
    const auto show = [](const Handle<Image>& image, bool shown) {
        if (image) image->GetNode().SetActive(shown);
    };
    show(imageConsentAdsYes, consentGivenAds);
    show(imageConsentAdsNo, !consentGivenAds);
    show(imageConsentPolicyYes, consentGivenPolicy);
    show(imageConsentPolicyNo, !consentGivenPolicy);
    if (buttonConfirm) buttonConfirm->SetInteractable(consentGivenPolicy);
}

void PopupPolicy::OnToggleAdsClicked() {
    GameEngineAudio::Instance()->Click(false);
    consentGivenAds = !consentGivenAds;
    UpdateConsent();
}

void PopupPolicy::OnTogglePolicyClicked() {
    GameEngineAudio::Instance()->Click(false);
    consentGivenPolicy = !consentGivenPolicy;
    UpdateConsent();
}

void PopupPolicy::OnReadPolicyClicked() {
    GameEngineAudio::Instance()->Click(false);
    OpenPageOrShowAddress(*menuManager, "PRIVACY POLICY", privacyPolicyURL);
}

void PopupPolicy::OnConfirmClicked() {
    GameEngineAudio::Instance()->Click(false);
    OnConsentGiven();
    menuManager->PopMenu();
}

void PopupPolicy::OnConsentGiven() {
    GameEngineAds& ads = *GameEngineAds::Instance();
    ads.SetUserConsentGDPR(consentGivenAds);
    ads.InitializeAdapter();
    // What the backend answers changes nothing here.
    PlayerAccount::Instance()->ExecuteServerScript(
        "SetConsent",
        Json{{"ConsentGivenAds", consentGivenAds}, {"ConsentGivenPolicy", consentGivenPolicy}},
        [](const Json&) {}, [](const GameEnginePlayerAccountErrorExecuteServerScript&) {});
}

}  // namespace dravelin
