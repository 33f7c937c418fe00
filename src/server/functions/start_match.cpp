#include "server/economy/inventory.h"
#include "server/economy/wallet.h"
#include "server/functions/functions.h"
#include "server/functions/match.h"

namespace dravelin::server {
namespace {

using E = BackendError;

/// "StartMatch" does not say which event it is for.
constexpr const char* kPreparedEventNote = "PreparedEvent";
constexpr int kMaxPlayerLevel = 100;

int OfferedFee(const Arguments& arguments) {
    Require(!arguments.Has("Currency") || arguments.Text("Currency") == kCoins, E::kInvalidRequest,
            "Fees are paid in coins");
    return arguments.Has("Fee") ? arguments.Integer("Fee", 0, std::numeric_limits<int>::max()) : 0;
}

const EventRule& RequireOpenEvent(const Call& call, std::string_view id, int offeredFee) {
    const EventRule* event = call.content.rules.FindEvent(id);
    Require(event, E::kNotFound, "This event is not running");
    Require(RankOf(call) >= event->LockRank, E::kNotAllowed, "Your rank is too low for this event");
    Require(offeredFee == event->Fee, E::kWrongPrice, "The fee has changed");
    return *event;
}

OpenMatch WantedMatch(const Call& call, const Arguments& arguments) {
    const GameMode* mode = Find(call.content.modes, arguments.Text("GameMode"));
    Require(mode, E::kNotFound, "Unknown game mode");
    OpenMatch match{mode->id, mode->kind, arguments.Integer("Difficulty", 0, kHardestDifficulty)};
    const int fee = OfferedFee(arguments);
    if (mode->kind == ModeKind::Event) {
        const auto prepared = call.Note<std::string>(kPreparedEventNote);
        match.Event = RequireOpenEvent(call, prepared.value_or(""), fee);
        match.Fee = fee;
    } else if (mode->kind == ModeKind::Battle) {
        Require(call.content.rules.OnlineBattles.Allows(fee), E::kWrongPrice, "No such stake");
        match.Fee = fee;
    }
    return match;
}

bool HasUnlimitedEnergy(const Call& call) {
    const auto owned = call.storage.Items(call.player, call.now);
    return std::ranges::any_of(owned, [&](const ItemInstance& instance) {
        const Item* item = Find(call.content.items, instance.ItemId);
        return item && item->WaivesEnergy && instance.Expiration;
    });
}

int EnergyFor(const Call& call, ModeKind kind) {
    const bool isFree = kind == ModeKind::Battle || kind == ModeKind::Tutorial ||
                        call.content.rules.GameConfiguration.DisableEnergySystem ||
                        HasUnlimitedEnergy(call);
    return isFree ? 0 : 1;
}

/// The computer plays harder against somebody who mostly wins, and eases off after defeats.
int PlayerLevel(const Call& call) {
    const int surplus =
        call.storage.Statistic(call.player, "Wins") - call.storage.Statistic(call.player, "Loses");
    return std::clamp(RankOf(call) + surplus, 0, kMaxPlayerLevel);
}

}  // namespace

Json function::PrepareStartEvent(const Call& call, const Arguments& arguments) {
    const EventRule& event = RequireOpenEvent(call, arguments.Text("Event"), OfferedFee(arguments));
    if (Wallet(call).Balance(kCoins) < event.Fee) return {{"InsufficientFunds", true}};
    if (!arguments.Flag("CheckFundsOnly")) call.SetNote(kPreparedEventNote, event.UniqueID);
    return Json::object();
}

Json function::StartMatch(const Call& call, const Arguments& arguments) {
    const OpenMatch match = WantedMatch(call, arguments);
    const int energy = EnergyFor(call, match.Kind);
    Json result{{"PlayerLevel", PlayerLevel(call)}};

    Wallet wallet(call);
    if (wallet.Balance(kCoins) < match.Fee) {
        result["InsufficientFunds"] = true;
    } else if (wallet.Balance(kEnergy) < energy) {
        result["InsufficientEnergy"] = true;
    } else {
        wallet.Debit(kCoins, match.Fee);
        wallet.Debit(kEnergy, energy);
        call.SetNote(OpenMatch::kNote, match);
        if (match.Kind == ModeKind::Season) CountSeasonMatch(call);
    }
    TellInventory(call, result);
    return result;
}

}  // namespace dravelin::server
