/*
 * Fetches the spin configurations from the server, checks them and tells which wheel can be spun.
 * Both requests run through RequestSpins, which stores the parsed answer before the caller's
 * callback runs, so callbacks can rely on the new state.
 */
#include "account/player/function_result.h"
#include "account/player_account.h"

namespace dravelin {

void PlayerAccount::SpinUpdateConfigurations(OnSuccess onResult, OnError onError) {
    // Cleared before the login check, so a logged-out player or a failed request leaves no old
    // spin behind. Without a login neither callback is called.
    spinConfigurations = {};
    if (!IsUserLoggedIn() || ErrorOnInvalidState(onError)) return;
    RequestSpins("UpdateSpins", std::move(onResult), std::move(onError));
}

void PlayerAccount::SpinWatchedVideo(OnSuccess onResult, OnError onError) {
    RequestSpins("UpdateSpinsVideoWatched", std::move(onResult), std::move(onError));
}

void PlayerAccount::RequestSpins(std::string_view function, OnSuccess onResult, OnError onError) {
    const auto onSpins = [this, onResult = std::move(onResult)](const Json& result) {
        // An answer without spins keeps the current configurations and still counts as success.
        if (result.contains("Spins")) SpinGotConfiguration(ResultText(result["Spins"]));
        CallIfSet(onResult);
    };
    ExecuteServerScript(function, Json(), onSpins, std::move(onError));
}

void PlayerAccount::SpinGotConfiguration(std::string_view json) {
    try {
        spinConfigurations =
            GameEngineJson::DeserializeObject<PlayerAccountSpinConfigurations>(json);
    } catch (const GameEngineJson::Error&) {
        spinConfigurations = {};
    }
    // The wheel can only land on a slice that it has.
    for (PlayerAccountSpinConfiguration* spin :
         {&spinConfigurations.Free, &spinConfigurations.Premium}) {
        // With 8 slices the targets 0 to 7 are valid; with no slices none is, so the spin is
        // turned off.
        if (spin->Target < 0 || spin->Target >= std::ssize(spin->Pies)) spin->CanSpin = false;
    }
}

// The balances are only handed out. The result depends on the configurations alone.
bool PlayerAccount::SpinCanSpin(int& freeSpins, int& premiumSpins) {
    freeSpins = GetVirtualCurrencyBalance("SF");
    premiumSpins = GetVirtualCurrencyBalance("SP");
    return SpinGetSpinnable() != nullptr;
}

PlayerAccountSpinConfiguration* PlayerAccount::SpinGetSpinnable() {
    // Premium goes first when both can be spun.
    if (spinConfigurations.Premium.CanSpin) return &spinConfigurations.Premium;
    return spinConfigurations.Free.CanSpin ? &spinConfigurations.Free : nullptr;
}

void PlayerAccount::CheckNotifications() {
    CheckForNotifications([this] {
        // Asks the server only if no spin is ready yet and the free-spin balance is above zero.
        if (SpinGetSpinnable() || GetVirtualCurrencyBalance("SF") <= 0) return;
        SpinUpdateConfigurations([this] {
            // The menus look for something to pop up when they hear this.
            if (SpinGetSpinnable()) OnInventoryUpdated();
        });
    });
}

}  // namespace dravelin
