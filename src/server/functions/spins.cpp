#include <random>

#include "protocol/spin_configuration.h"
#include "protocol/wire_types.h"
#include "server/economy/inventory.h"
#include "server/economy/wallet.h"
#include "server/functions/functions.h"

// The wheel of fortune. The server draws where a spin lands before the wheel turns and keeps that
// slice until the spin is used, so the game only stages the draw and can neither choose nor repeat
// a win.

namespace dravelin::server {
namespace {

/// A free spin comes back a day after it was used, as its currency recharges.
constexpr std::string_view kFreeSpins = "SF";
/// Bought, and kept until spun.
constexpr std::string_view kPremiumSpins = "SP";

constexpr const char* kWheelNote = "Wheel";

using Day = std::chrono::sys_days;

struct WheelState {
    /// The slices drawn for the next spins, by index into the content's pies; absent until drawn.
    std::optional<int> FreeTarget, PremiumTarget;
    /// The free try that a video bought, not yet spun.
    bool VideoSpin = false;
    /// The last day on which a video bought a try; one a day.
    std::optional<UtcTime> VideoDay;

    void Fields(auto&& field) {
        field("FreeTarget", FreeTarget);
        field("PremiumTarget", PremiumTarget);
        field("VideoSpin", VideoSpin);
        field("VideoDay", VideoDay);
    }
};

using Pie = PlayerAccountSpinConfigurationPie;
using Configuration = PlayerAccountSpinConfiguration;
using Configurations = PlayerAccountSpinConfigurations;

int Draw(const std::vector<WheelPie>& pies) {
    std::vector<int> weights;
    weights.reserve(pies.size());
    for (const WheelPie& pie : pies) weights.push_back(pie.Weight);
    static thread_local std::mt19937 generator{std::random_device{}()};
    return std::discrete_distribution<int>(weights.begin(), weights.end())(generator);
}

Day DayOf(UtcTime time) { return std::chrono::floor<std::chrono::days>(time); }

/// One of the two wheels of the acting player, with its part of the stored state.
struct Wheel {
    const std::vector<WheelPie>& pies;
    std::optional<int>& target;
    bool premium;

    bool IsValid(int index) const { return index >= 0 && index < std::ssize(pies); }
};

class Spins {
public:
    explicit Spins(const Call& call)
        : call_(call), state_(call.Note<WheelState>(kWheelNote).value_or(WheelState{})) {}

    Wheel Free() { return {call_.content.wheel.Free, state_.FreeTarget, false}; }
    Wheel Premium() { return {call_.content.wheel.Premium, state_.PremiumTarget, true}; }

    bool CanSpin(const Wheel& wheel) const {
        if (wheel.pies.empty()) return false;
        if (wheel.premium) return Wallet(call_).Balance(kPremiumSpins) > 0;
        return state_.VideoSpin || Wallet(call_).Balance(kFreeSpins) > 0;
    }

    /// After the day's free spin, once a day.
    bool IsVideoSpinAvailable() {
        const bool usedToday = state_.VideoDay && DayOf(*state_.VideoDay) == DayOf(call_.now);
        return !Free().pies.empty() && !CanSpin(Free()) && !usedToday;
    }

    /// Draws where the next spin of each wheel lands, unless that is drawn already, and stores it.
    Configurations Prepare() {
        Configurations all;
        for (auto [wheel, configuration] :
             {std::pair{Free(), &all.Free}, std::pair{Premium(), &all.Premium}}) {
            configuration->Premium = wheel.premium;
            for (const WheelPie& pie : wheel.pies)
                configuration->Pies.push_back({pie.Type, pie.Value});
            configuration->CanSpin = CanSpin(wheel);
            if (!configuration->CanSpin) continue;
            // The slice stays the same however often the game asks, until the spin is used.
            if (!wheel.target || !wheel.IsValid(*wheel.target)) wheel.target = Draw(wheel.pies);
            configuration->Target = *wheel.target;
        }
        // The game reads it from whichever wheel it shows, which is the premium one once no
        // spin is left.
        all.Free.VideoSpinAvailable = all.Premium.VideoSpinAvailable = IsVideoSpinAvailable();
        Store();
        return all;
    }

    /// Uses up the wheel's next spin and answers the slice that it was drawn to land on.
    const WheelPie& Use(const Wheel& wheel) {
        Require(CanSpin(wheel) && wheel.target && wheel.IsValid(*wheel.target),
                BackendError::kNotAllowed, "There is no spin to use");
        const WheelPie& won = wheel.pies[*wheel.target];
        wheel.target.reset();
        if (wheel.premium) {
            Wallet(call_).Debit(kPremiumSpins, 1);
        } else if (Wallet(call_).Balance(kFreeSpins) > 0) {
            Wallet(call_).Debit(kFreeSpins, 1);
        } else {
            state_.VideoSpin = false;
        }
        Store();
        return won;
    }

    void BuyVideoSpin() {
        Require(IsVideoSpinAvailable(), BackendError::kNotAllowed, "No video spin is on offer");
        state_.VideoSpin = true;
        state_.VideoDay = call_.now;
        Store();
    }

private:
    void Store() const { call_.SetNote(kWheelNote, state_); }

    const Call& call_;
    WheelState state_;
};

Json Answer(Spins& spins) {
    Json result;
    result["Spins"] = Serialize(spins.Prepare());
    return result;
}

}  // namespace

Json function::UpdateSpins(const Call& call, const Arguments&) {
    Spins spins(call);
    return Answer(spins);
}

Json function::UpdateSpinsVideoWatched(const Call& call, const Arguments&) {
    Require(TakeWatchedVideo(call, "WheelFortune"), BackendError::kNotAllowed,
            "No video was watched for the wheel");
    Spins spins(call);
    spins.BuyVideoSpin();
    return Answer(spins);
}

// The game sends what it showed as won, but the server pays the slice that it drew itself.
Json function::RewardSpin(const Call& call, const Arguments& arguments) {
    const bool finished = arguments.Flag("Reward");
    const bool premium = arguments.Flag("Premium");
    Spins spins(call);
    const Wheel wheel = premium ? spins.Premium() : spins.Free();
    // Only a free spin can be given up: a bought one stays for later.
    Require(finished || !premium, BackendError::kNotAllowed, "A premium spin is kept");
    const WheelPie& won = spins.Use(wheel);
    if (finished) Wallet(call).Credit(won.Type, won.Value);
    Json result = Answer(spins);
    // The balances, spins included, have changed.
    TellInventory(call, result);
    return result;
}

}  // namespace dravelin::server
