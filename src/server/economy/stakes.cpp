#include "server/economy/stakes.h"

#include <array>

#include <fmt/format.h>

#include "server/economy/boards.h"
#include "server/economy/wallet.h"
#include "server/relay/relay.h"

namespace dravelin::server {
namespace {

using Outcomes = std::array<BattleOutcome, 2>;

/// How far the server has waited on a battle's end.
enum class Waited {
    /// As long as the rule says, at each report, leave and sweep.
    kNotYet,
    /// Past the time-out after the first report.
    kTimeOut,
    /// For ever: the server's stop cut the battle off.
    kCutOff,
};

Outcomes ByScore(int goals, int goalsAgainst) {
    using enum BattleOutcome;
    if (goals > goalsAgainst) return {Won, Lost};
    if (goals < goalsAgainst) return {Lost, Won};
    return {Drawn, Drawn};
}

/// What the server decides of a battle: each side's outcome, and the side, if any, whose refund
/// comes out of the stakes before the other's win.
struct Verdict {
    Outcomes outcomes;
    int refunded = -1;
};

/// A side that dropped out may yet report its give-up, as a game that lost its connection does,
/// for a refund. The other side's win comes first: until it reports, or the time-out, nothing is
/// decided, so that a loser cannot cut its own connection to have its stake back.
std::optional<Verdict> OneWentOf(const BattleSeat& gone, int goneIndex, const BattleSeat& other,
                                 Waited waited) {
    using enum BattleOutcome;
    const Outcomes outcomes = goneIndex == 0 ? Outcomes{Lost, Won} : Outcomes{Won, Lost};
    if (!gone.dropped || other.reportedAt) return Verdict{outcomes};
    if (waited == Waited::kNotYet) return std::nullopt;
    const bool refunded = gone.reportedAt && gone.claimedGiveUp;
    return Verdict{outcomes, refunded ? goneIndex : -1};
}

/// A game that lost its connection may report its give-up before the relay has seen the drop,
/// which then counts as if it had come first, so that the order of arrival changes nothing.
bool AwaitsTheRelay(const BattleSeat& seat, UtcTime now) {
    return seat.claimedDrop && !seat.dropped && seat.reportedAt &&
           now < *seat.reportedAt + kDropNoticeWait;
}

/// A side whose own match is over first may report at once, and the other's time, with its
/// stoppages, may go on for as long as `kOwnEndGrace` after that end, and as long again as the
/// other's turn changes took past the watcher's lag. Only past it has the other withheld its final
/// score; a seat kept by an older server, which has no time for its final score, counts from the
/// first report.
bool HadAllItsTime(const BattleSeat& one, const BattleSeat& other, UtcTime now) {
    const BattleSeat& told = one.finalScore ? one : other;
    const UtcTime firstReport = std::min(one.reportedAt.value_or(UtcTime::max()),
                                         other.reportedAt.value_or(UtcTime::max()));
    const TurnChangesTaken taken{told.turnChangesOver, told.turnChangeSince};
    return now - OtherSidesTime(taken, now) >= told.finalScoreAt.value_or(firstReport);
}

/// At the time-out, a side that has not told the other its final score while the other has, loses:
/// its match was over by then, so it withholds the score to make the other wait or leave.
/// Otherwise the battle is void.
Outcomes WithheldOrVoid(const BattleSeat& one, const BattleSeat& other) {
    using enum BattleOutcome;
    if (one.finalScore && !other.finalScore) return {Won, Lost};
    if (!one.finalScore && other.finalScore) return {Lost, Won};
    return {Void, Void};
}

/// What the server knows of the battle's end, if it knows enough to settle it.
std::optional<Verdict> VerdictOf(const BattleSeat& one, const BattleSeat& other, UtcTime now,
                                 Waited waited) {
    using enum BattleOutcome;
    if (waited == Waited::kNotYet && (AwaitsTheRelay(one, now) || AwaitsTheRelay(other, now))) {
        return std::nullopt;
    }
    if (one.gaveUp && other.gaveUp) return Verdict{{Void, Void}};
    if (one.gaveUp) return OneWentOf(one, 0, other, waited);
    if (other.gaveUp) return OneWentOf(other, 1, one, waited);
    if (one.finalScore && other.finalScore) {
        return Verdict{ByScore(*one.finalScore, *other.finalScore)};
    }
    const bool bothReported = one.reportedAt && other.reportedAt;
    if (bothReported && one.goals == other.goalsAgainst && one.goalsAgainst == other.goals) {
        return Verdict{ByScore(one.goals, one.goalsAgainst)};
    }
    // A side that withholds its final score cannot void the battle with a claim of its own.
    const bool withheld = one.finalScore.has_value() != other.finalScore.has_value();
    if (bothReported && !withheld) return Verdict{{Void, Void}};
    if (waited == Waited::kNotYet) return std::nullopt;
    // The time-out waits on, the sweep coming again, while the other's match may still go on.
    if (waited == Waited::kTimeOut && withheld && !HadAllItsTime(one, other, now)) {
        return std::nullopt;
    }
    return Verdict{WithheldOrVoid(one, other)};
}

std::string Telling(const BattleSeat& seat, BattleOutcome outcome, int coins) {
    switch (outcome) {
        case BattleOutcome::Won:
            return fmt::format("{} wins and is paid {} coins", seat.player, coins);
        case BattleOutcome::Drawn:
            return fmt::format("{} draws and is paid {} coins", seat.player, coins);
        case BattleOutcome::Lost:
            return fmt::format("{} loses and is paid {} coins", seat.player, coins);
        case BattleOutcome::Void: break;
    }
    return fmt::format("{} has {} coins of the stake back, the battle being void", seat.player,
                       coins);
}

Call CallOf(const Call& call, const PlayerId& player) {
    return {call.options, call.content, call.storage, call.throttle, call.http, call.now, player};
}

void Pay(const Call& call, BattleSeat& seat, BattleOutcome outcome, int coins) {
    seat.outcome = outcome;
    seat.paidOut = coins;
    seat.settled = true;
    const Call owner = CallOf(call, seat.player);
    Wallet(owner).Credit(kCoins, coins);
    call.Log(fmt::format("Battle {}: {}", seat.battle, Telling(seat, outcome, coins)));
    if (seat.reportedAt) CountBattleOutcome(owner, seat);
    call.storage.SetBattleSeat(seat);
}

/// A win takes up to twice its own stake, a draw or a void battle gives each its own back, and a
/// loss nothing. A refund comes first and gives the own stake back.
void Settle(const Call& call, std::array<BattleSeat*, 2> seats, const Verdict& verdict) {
    const int pot = seats[0]->stake + seats[1]->stake;
    std::array<int, 2> coins{};
    for (int i : {0, 1}) {
        const int stake = seats[i]->stake;
        const BattleOutcome outcome = verdict.outcomes[i];
        coins[i] = outcome == BattleOutcome::Won    ? std::min(2 * stake, pot)
                   : outcome == BattleOutcome::Lost ? 0
                                                    : stake;
    }
    // A loser who dropped out has nothing back, as one who left: only a refund gives a stake back.
    if (const int r = verdict.refunded; r >= 0) {
        coins[r] = std::min(seats[r]->stake, pot);
        coins[1 - r] = std::min(coins[1 - r], pot - coins[r]);
    }
    for (int i : {0, 1}) Pay(call, *seats[i], verdict.outcomes[i], coins[i]);
}

void SettleIfDue(const Call& call, const std::string& battle, Waited waited) {
    std::vector<BattleSeat> seats = call.storage.BattleSeats(battle);
    if (std::ranges::all_of(seats, &BattleSeat::settled)) return;
    if (std::ranges::any_of(seats, &BattleSeat::settled)) {
        // Settled seat by seat, as an older server did: the rest is what the pot still holds.
        int left = 0;
        for (const BattleSeat& seat : seats) left += seat.paid ? seat.stake - seat.paidOut : 0;
        for (BattleSeat& seat : seats) {
            if (seat.settled || !seat.paid) continue;
            const int coins = std::clamp(left, 0, seat.stake);
            left -= coins;
            Pay(call, seat, BattleOutcome::Void, coins);
        }
        return;
    }
    const bool bothPaid = seats.size() == 2 && seats[0].paid && seats[1].paid;
    if (!bothPaid) {
        // Against a stake never paid there is nothing to win or lose.
        if (waited == Waited::kNotYet) return;
        for (BattleSeat& seat : seats) {
            if (seat.paid) Pay(call, seat, BattleOutcome::Void, seat.stake);
        }
        return;
    }
    if (const auto verdict = VerdictOf(seats[0], seats[1], call.now, waited)) {
        Settle(call, {&seats[0], &seats[1]}, *verdict);
    }
}

}  // namespace

void TrySettleBattle(const Call& call, const std::string& battle, bool last) {
    SettleIfDue(call, battle, last ? Waited::kTimeOut : Waited::kNotYet);
}

void SettleOverdueBattles(const Call& call) {
    for (const std::string& battle :
         call.storage.UnsettledBattles(call.now - kBattleReportTimeOut)) {
        TrySettleBattle(call, battle, /*last=*/true);
    }
    for (const std::string& battle : call.storage.UnsettledBattles(call.now - kDropNoticeWait)) {
        TrySettleBattle(call, battle);
    }
}

void CountBattleOutcome(const Call& call, BattleSeat& seat) {
    if (seat.counted) return;
    seat.counted = true;
    if (seat.outcome == BattleOutcome::Void) return;
    const bool won = seat.outcome == BattleOutcome::Won;
    // A stake that comes back is not won.
    const int wonCoins = won ? seat.paidOut : 0;
    const std::pair<std::string_view, int> counts[] = {
        {"Wins", won},
        {"Loses", seat.outcome == BattleOutcome::Lost},
        {"WonCoinsTotal", wonCoins},
    };
    for (const auto& [name, amount] : counts) {
        call.storage.AddToStatistic(call.player, name, amount, call.now);
    }
    for (const auto& [statistic, board] : call.content.boards) {
        if (board.countsWonCoins) {
            call.storage.AddToStatistic(call.player, statistic, wonCoins, call.now);
        }
    }
    if (const BoardRule* league = LeagueBoardOf(call)) {
        call.storage.AddToStatistic(call.player, league->statistic, wonCoins, call.now);
    }
}

void ReturnStakesOfCutOffBattles(const Call& call) {
    for (const std::string& battle : call.storage.UnsettledBattles()) {
        call.Log(fmt::format("Battle {}: the server stopped during it", battle));
        SettleIfDue(call, battle, Waited::kCutOff);
    }
}

}  // namespace dravelin::server
