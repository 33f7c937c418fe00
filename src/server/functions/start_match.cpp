#include <fmt/format.h>

#include "server/economy/inventory.h"
#include "server/economy/wallet.h"
#include "server/functions/functions.h"
#include "server/functions/match.h"

namespace dravelin::server {
namespace {

using E = BackendError;

/// "StartMatch" does not say which event it is for.
constexpr const char* kPreparedEventNote = "PreparedEvent";
/// The paid and unfinished matches of events that the start of another match put aside, one an
/// event, until the player starts that event again.
constexpr const char* kPaidEventMatchesNote = "PaidEventMatches";
constexpr int kMaxPlayerLevel = 100;

int OfferedFee(const Arguments& arguments) {
    Require(!arguments.Has("Currency") || arguments.Text("Currency") == kCoins, E::kInvalidRequest,
            "Fees are paid in coins");
    return arguments.Has("Fee") ? arguments.Integer("Fee", 0, std::numeric_limits<int>::max()) : 0;
}

bool HasWon(const Call& call, const EventRule& event) {
    const auto stored = call.storage.Value(call.player, DataArea::ReadOnly, kFinishedEventsKey);
    return stored && Json::parse(*stored).get<std::set<std::string>>().contains(event.UniqueID);
}

/// A won event is closed to the player until its board resets, which frees it again.
const EventRule& RequireOpenEvent(const Call& call, std::string_view id, int offeredFee) {
    const EventRule* event = call.content.rules.FindEvent(id);
    Require(event, E::kNotFound, "This event is not running");
    Require(RankOf(call) >= event->LockRank, E::kNotAllowed, "Your rank is too low for this event");
    Require(!HasWon(call, *event), E::kNotAllowed, "You have won this event already");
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
        Require(prepared.has_value(), E::kNotAllowed, "Each start of an event is prepared first");
        match.Event = RequireOpenEvent(call, *prepared, fee);
        match.Fee = fee;
    } else if (mode->kind == ModeKind::Battle) {
        Require(call.content.rules.OnlineBattles.Allows(fee), E::kWrongPrice, "No such stake");
        match.Fee = fee;
    }
    return match;
}

std::vector<OpenMatch> PaidEventMatches(const Call& call) {
    return call.Note<std::vector<OpenMatch>>(kPaidEventMatchesNote)
        .value_or(std::vector<OpenMatch>());
}

bool IsOfEvent(const OpenMatch& match, std::string_view event) {
    return match.Event && match.Event->UniqueID == event;
}

/// The open match, when it is a paid event's, is put aside rather than lost to the one that
/// takes its place: its fee paid for one match of that event, which the player may still play.
void PutAsideOpenEventMatch(const Call& call) {
    const auto open = call.Note<OpenMatch>(OpenMatch::kNote);
    if (!open || !open->Event) return;
    auto aside = PaidEventMatches(call);
    std::erase_if(aside,
                  [&](const OpenMatch& match) { return IsOfEvent(match, open->Event->UniqueID); });
    aside.push_back(*open);
    call.SetNote(kPaidEventMatchesNote, aside);
}

/// The paid match of the event, put aside by another start, taken back; none when there is none.
std::optional<OpenMatch> TakeAsidePaidMatch(const Call& call, std::string_view event) {
    auto aside = PaidEventMatches(call);
    const auto found = std::ranges::find_if(
        aside, [&](const OpenMatch& match) { return IsOfEvent(match, event); });
    if (found == aside.end()) return std::nullopt;
    OpenMatch match = *found;
    aside.erase(found);
    aside.empty() ? call.DropNote(kPaidEventMatchesNote)
                  : call.SetNote(kPaidEventMatchesNote, aside);
    return match;
}

/// An event's match that was paid for and has not been played yet, when the player starts that
/// event again, as after stepping back from the kick-off, or after another match in between.
std::optional<OpenMatch> UnplayedEventMatch(const Call& call, const Arguments& arguments) {
    const GameMode* mode = Find(call.content.modes, arguments.Text("GameMode"));
    if (!mode || mode->kind != ModeKind::Event) return std::nullopt;
    auto open = call.Note<OpenMatch>(OpenMatch::kNote);
    const auto prepared = call.Note<std::string>(kPreparedEventNote);
    const bool isOpen = open && open->Event && (!prepared || IsOfEvent(*open, *prepared));
    if (!isOpen) {
        if (!prepared) return std::nullopt;
        open = TakeAsidePaidMatch(call, *prepared);
        if (!open) return std::nullopt;
        PutAsideOpenEventMatch(call);
    }
    open->Difficulty = arguments.Integer("Difficulty", 0, kHardestDifficulty);
    return open;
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

/// The computer plays harder on a harder difficulty and against somebody who mostly wins, and
/// eases off after defeats.
int PlayerLevel(const Call& call, const Arguments& arguments) {
    const int difficulty =
        arguments.Has("Difficulty") ? arguments.Integer("Difficulty", 0, kHardestDifficulty) : 0;
    const int start = call.content.rules.GameConfiguration.StartingPlayerLevelAt(difficulty);
    const int surplus =
        call.storage.Statistic(call.player, "Wins") - call.storage.Statistic(call.player, "Loses");
    return std::clamp(start + RankOf(call) + surplus, 0, kMaxPlayerLevel);
}

/// Takes the stake of the battle that the relay paired the player in, which is theirs to pay only
/// once, and only as they published it. The id of the battle.
std::string PayStake(const Call& call, int stake) {
    auto seat = call.storage.UnpaidSeatOf(call.player);
    Require(seat.has_value(), E::kNotAllowed, "No battle waits to be paid for");
    Require(seat->stake == stake, E::kWrongPrice, "The stake is not the one published");
    seat->paid = true;
    call.storage.SetBattleSeat(*seat);
    call.Log(fmt::format("Battle {}: {} pays the stake of {}", seat->battle, call.player, stake));
    return seat->battle;
}

}  // namespace

Json function::PrepareStartEvent(const Call& call, const Arguments& arguments) {
    const EventRule& event = RequireOpenEvent(call, arguments.Text("Event"), OfferedFee(arguments));
    const auto open = call.Note<OpenMatch>(OpenMatch::kNote);
    const bool isPaid = (open && IsOfEvent(*open, event.UniqueID)) ||
                        std::ranges::any_of(PaidEventMatches(call), [&](const OpenMatch& match) {
                            return IsOfEvent(match, event.UniqueID);
                        });
    if (!isPaid && Wallet(call).Balance(kCoins) < event.Fee) return {{"InsufficientFunds", true}};
    if (!arguments.Flag("CheckFundsOnly")) call.SetNote(kPreparedEventNote, event.UniqueID);
    return Json::object();
}

Json function::StartMatch(const Call& call, const Arguments& arguments) {
    Json result{{"PlayerLevel", PlayerLevel(call, arguments)}};
    // One fee, and one energy, pays for one match of an event.
    if (const auto unplayed = UnplayedEventMatch(call, arguments)) {
        call.SetNote(OpenMatch::kNote, *unplayed);
        call.DropNote(kPreparedEventNote);
        TellInventory(call, result);
        return result;
    }
    OpenMatch match = WantedMatch(call, arguments);
    const int energy = EnergyFor(call, match.Kind);

    Wallet wallet(call);
    if (wallet.Balance(kCoins) < match.Fee) {
        result["InsufficientFunds"] = true;
    } else if (wallet.Balance(kEnergy) < energy) {
        result["InsufficientEnergy"] = true;
    } else {
        if (match.Kind == ModeKind::Battle) match.Battle = PayStake(call, match.Fee);
        wallet.Debit(kCoins, match.Fee);
        wallet.Debit(kEnergy, energy);
        PutAsideOpenEventMatch(call);
        call.SetNote(OpenMatch::kNote, match);
        if (match.Event) call.DropNote(kPreparedEventNote);
        if (match.Kind == ModeKind::Season) CountSeasonMatch(call);
    }
    TellInventory(call, result);
    return result;
}

}  // namespace dravelin::server
