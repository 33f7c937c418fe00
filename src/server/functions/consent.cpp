#include "protocol/records.h"
#include "server/functions/functions.h"

namespace dravelin::server {
namespace {

constexpr const char* kConsentNote = "Consent";

}  // namespace

/// Always answers a record, none given until the player has chosen.
Json function::GetConsent(const Call& call, const Arguments&) {
    const Consent consent = call.Note<Consent>(kConsentNote).value_or(Consent{});
    return {{"Consent", Serialize(consent)}};
}

Json function::SetConsent(const Call& call, const Arguments& arguments) {
    call.SetNote(kConsentNote, Consent{.ConsentGivenAds = arguments.Flag("ConsentGivenAds"),
                                       .ConsentGivenPolicy = arguments.Flag("ConsentGivenPolicy")});
    return Json::object();
}

}  // namespace dravelin::server
