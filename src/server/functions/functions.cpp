/*
 * Runs the server-side functions by name and holds the helpers that add reserved keys to their
 * results. CallFunction finds the name in one table, runs the function inside a storage
 * transaction, and turns a refusal into an error within the answer. FunctionReadsOnly consults the
 * same table, so a function's name and its read-only mark stay together.
 */
#include "server/functions/functions.h"

#include "server/economy/inventory.h"
#include "server/requests/requests.h"

namespace dravelin::server {
namespace {

// The mark defaults to false, so an entry that says nothing is treated as one that writes.
struct NamedFunction {
    std::string_view name;
    function::Function* run;
    /// Changes nothing, so that it may run beside the transactions.
    bool readsOnly = false;
};

// Names must match the request's text exactly. A function that is declared but not listed here is
// refused as unknown. Mark one true only if the helpers it calls write nothing either.
constexpr NamedFunction kFunctions[] = {
    {"PlayerLogin", function::PlayerLogin},
    {"PlayerMaintenance", function::PlayerMaintenance},
    {"VerifyUserDisplayName", function::VerifyUserDisplayName},
    {"PrepareStartEvent", function::PrepareStartEvent},
    {"StartMatch", function::StartMatch},
    {"FinishedMatch", function::FinishedMatch},
    {"UpdateDivision", function::UpdateDivision},
    {"OnPlayerDeployed", function::OnPlayerDeployed},
    {"GrantItem", function::GrantItem},
    {"UpdateSpins", function::UpdateSpins},
    {"UpdateSpinsVideoWatched", function::UpdateSpinsVideoWatched},
    {"RewardSpin", function::RewardSpin},
    {"AccountOffline", function::AccountOffline},
    {"GetConsent", function::GetConsent},
    {"SetConsent", function::SetConsent},
    {"ShouldShowInterstitial", function::ShouldShowInterstitial},
    {"DidShowInterstitial", function::DidShowInterstitial},
    {"RequestRewardedVideo", function::RequestRewardedVideo},
    {"RewardedVideoWatched", function::RewardedVideoWatched},
    {"SendPushNotification", function::SendPushNotification},
    {"ConsumeReward", function::ConsumeReward},
    {"ShowOffer", function::ShowOffer},
    {"IsOfferCompleted", function::IsOfferCompleted},
    {"PerformOffer", function::PerformOffer},
    {"GetEventCollections", function::GetEventCollections},
    {"GetEventHistory", function::GetEventHistory},
    {"GetCombinedLeaderboard", function::GetCombinedLeaderboard, true},
    {"CheckForNotifications", function::CheckForNotifications},
    {"CompleteNotification", function::CompleteNotification},
};

// The reference points into the constant table and so stays valid. An unknown name is thrown as a
// refusal and reaches the game like one from the function itself.
const NamedFunction& FunctionNamed(std::string_view name) {
    const NamedFunction* found = std::ranges::find(kFunctions, name, &NamedFunction::name);
    if (found != std::end(kFunctions)) return *found;
    throw Refusal{{BackendError::kUnknownRequest, "No such function"}, "UnknownFunction"};
}

// A refusal's own name wins, so "NoOpenMatch" passes through unchanged. Without one the code
// decides: kTooLarge becomes "InvalidArgument", and a code not listed here becomes "NotAllowed".
std::string NameOf(const Refusal& refusal) {
    if (!refusal.name.empty()) return std::string(refusal.name);
    switch (refusal.error.Error) {
        case BackendError::kInvalidRequest:
        case BackendError::kTooLarge: return "InvalidArgument";
        case BackendError::kNotFound: return "NotFound";
        default: return "NotAllowed";
    }
}

}  // namespace

// Takes the inventory as it stands now, so call it after the last change to it; PerformOffer does
// so once the offer is removed.
void TellInventory(const Call& call, Json& result) {
    result["UserInventory"] = Write(InventoryOf(call));
}

// Like the inventory, a snapshot: statistics added after this call are missing from the result.
void TellStatistics(const Call& call, Json& result) {
    result["UserStatistics"] = Write(call.storage.Statistics(call.player));
}

void TellFinishedEvents(const Call& call, Json& result) {
    result["UserReadOnlyData"]["Data"][std::string(kFinishedEventsKey)]["Value"] =
        call.storage.Value(call.player, DataArea::ReadOnly, kFinishedEventsKey).value_or("[]");
}

// The value is stored before the finished events are read back. When the key is that list itself,
// the other order would overwrite the new value in the result with the old one.
void SetReadOnly(const Call& call, std::string_view key, const std::string& value, Json& result) {
    call.storage.SetValue(call.player, DataArea::ReadOnly, key, value);
    result["UserReadOnlyData"]["Data"][std::string(key)]["Value"] = value;
    // The game takes its list of finished events anew from every piece of read-only data.
    TellFinishedEvents(call, result);
}

// An unknown name answers false instead of refusing; the refusal is left to CallFunction.
bool FunctionReadsOnly(std::string_view name) {
    const NamedFunction* found = std::ranges::find(kFunctions, name, &NamedFunction::name);
    return found != std::end(kFunctions) && found->readsOnly;
}

Reply handle::CallFunction(Call& call, const Arguments& arguments) {
    // Read outside the try, so a refusal over these two leaves this method and is not written into
    // the answer.
    const std::string name = arguments.Text("FunctionName");
    const Arguments parameter = arguments.Object("FunctionParameter");
    FunctionAnswer answer;
    try {
        // The refusal must pass out through Atomically before it is caught, since that is what
        // undoes the function's writes. The result is assigned only when the function returns, so
        // a refused call carries an error and no partial result.
        call.storage.Atomically(
            [&] { answer.FunctionResult = FunctionNamed(name).run(call, parameter); });
    } catch (const Refusal& refusal) {
        answer.Error = {NameOf(refusal), refusal.error.ErrorMessage};
    }
    return Reply::With(answer);
}

}  // namespace dravelin::server
