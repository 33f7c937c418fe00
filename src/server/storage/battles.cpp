/*
 * Keeps one row for each player in a battle, from the pairing through payment and reports to the
 * settlement. `AddBattleSeat` makes the row, the reading methods turn rows into `BattleSeat`
 * values by way of `SeatRow`, and `SetBattleSeat` writes a changed value back. `MarkLeft`,
 * `NoteFinalScore` and `NoteTurnChanges` update a few columns in place instead. A seat read before
 * one of these and written after it can put old values back, so read, change and write a seat
 * within one transaction.
 */
#include "server/storage/storage.h"

namespace dravelin::server {
namespace {

using std::string;

// A macro, because `Sql` takes only a literal and each query joins its condition to this one at
// compile time. The column order is shared with `SeatRow` and with the type list in `ReadSeats`,
// so change all three together. `paired_at` and `dropped_at` are not selected, so a `BattleSeat`
// read here lacks them.
#define DRAVELIN_SELECT_SEATS                                                                      \
    "SELECT battle_id, player_id, stake, paid, dropped, paid_out, settled, gave_up, reported_at, " \
    "goals, goals_against, claimed_give_up, claimed_drop, final_score, final_score_at, outcome, "  \
    "counted, turn_changes_over, turn_change_since FROM battle_seats "

struct SeatRow {
    string battle, player;
    int stake = 0, paid = 0, dropped = 0, paidOut = 0, settled = 0, gaveUp = 0;
    std::optional<UtcTime> reportedAt;
    int goals = 0, goalsAgainst = 0, claimedGiveUp = 0, claimedDrop = 0;
    std::optional<int> finalScore;
    std::optional<UtcTime> finalScoreAt;
    int outcome = 0, counted = 0;
    std::int64_t turnChangesOver = 0;
    std::optional<UtcTime> turnChangeSince;

    // Callable only on an rvalue, because it moves the strings out of the row.
    BattleSeat Seat() && {
        return {.battle = std::move(battle),
                .player = std::move(player),
                .stake = stake,
                .paid = paid != 0,
                .dropped = dropped != 0,
                .paidOut = paidOut,
                .settled = settled != 0,
                .gaveUp = gaveUp != 0,
                .reportedAt = reportedAt,
                .goals = goals,
                .goalsAgainst = goalsAgainst,
                .claimedGiveUp = claimedGiveUp != 0,
                .claimedDrop = claimedDrop != 0,
                .finalScore = finalScore,
                .finalScoreAt = finalScoreAt,
                .turnChangesOver = std::chrono::microseconds(turnChangesOver),
                .turnChangeSince = turnChangeSince,
                .outcome = static_cast<BattleOutcome>(outcome),
                .counted = counted != 0};
    }
};

std::vector<BattleSeat> ReadSeats(Database& db, Sql sql, const auto&... parameters) {
    std::vector<BattleSeat> seats;
    // The types fill `SeatRow` by position. Two `int` columns in the wrong order would still
    // compile and swap their values.
    for (SeatRow& row :
         db.All<SeatRow, string, string, int, int, int, int, int, int, std::optional<UtcTime>, int,
                int, int, int, std::optional<int>, std::optional<UtcTime>, int, int, std::int64_t,
                std::optional<UtcTime>>(sql, parameters...)) {
        seats.push_back(std::move(row).Seat());
    }
    return seats;
}

}  // namespace

// Pairing the same player into the same battle again is ignored, so the first stake and time stay
// and nothing already noted is reset. The other columns start from their defaults.
void Storage::AddBattleSeat(const BattleSeat& seat, UtcTime now) {
    db_.Run(
        "INSERT OR IGNORE INTO battle_seats (battle_id, player_id, stake, paired_at) "
        "VALUES (?, ?, ?, ?)",
        seat.battle, seat.player, seat.stake, now);
}

// Looks at the latest pairing alone: if that seat is paid, the answer is nullopt even when an
// older one is unpaid. `rowid` decides between seats paired at the same time.
std::optional<BattleSeat> Storage::UnpaidSeatOf(Text player) {
    auto seats = ReadSeats(db_,
                           DRAVELIN_SELECT_SEATS
                           "WHERE player_id = ? ORDER BY paired_at DESC, rowid DESC LIMIT 1",
                           player);
    if (seats.empty() || seats.front().paid) return std::nullopt;
    return std::move(seats.front());
}

std::vector<BattleSeat> Storage::BattleSeats(Text battle) {
    return ReadSeats(db_, DRAVELIN_SELECT_SEATS "WHERE battle_id = ? ORDER BY rowid", battle);
}

// Overwrites every selected column but the keys and `stake`. `dropped_at` is not touched either:
// it is `MarkLeft` that sets it.
void Storage::SetBattleSeat(const BattleSeat& seat) {
    db_.Run(
        "UPDATE battle_seats SET paid = ?, dropped = ?, paid_out = ?, settled = ?, gave_up = ?, "
        "reported_at = ?, goals = ?, goals_against = ?, claimed_give_up = ?, claimed_drop = ?, "
        "final_score = ?, final_score_at = ?, outcome = ?, counted = ?, turn_changes_over = ?, "
        "turn_change_since = ? WHERE battle_id = ? AND player_id = ?",
        int(seat.paid), int(seat.dropped), seat.paidOut, int(seat.settled), int(seat.gaveUp),
        seat.reportedAt, seat.goals, seat.goalsAgainst, int(seat.claimedGiveUp),
        int(seat.claimedDrop), seat.finalScore, seat.finalScoreAt, int(seat.outcome),
        int(seat.counted), std::int64_t(seat.turnChangesOver.count()), seat.turnChangeSince,
        seat.battle, seat.player);
}

#undef DRAVELIN_SELECT_SEATS

// Without a time, gives every battle that has a paid, unsettled seat. With one, such a battle also
// needs a seat, on either side, that reported or dropped out before that time. A missing time is
// NULL and compares as not true, so a battle with neither is left out.
std::vector<std::string> Storage::UnsettledBattles(std::optional<UtcTime> overdueSince) {
    if (overdueSince) {
        return db_.All<string>(
            "SELECT DISTINCT battle_id FROM battle_seats AS unsettled WHERE paid = 1 AND "
            "settled = 0 AND EXISTS (SELECT 1 FROM battle_seats AS seen WHERE "
            "seen.battle_id = unsettled.battle_id AND "
            "(seen.reported_at < ? OR seen.dropped_at < ?))",
            *overdueSince, *overdueSince);
    }
    return db_.All<string>(
        "SELECT DISTINCT battle_id FROM battle_seats WHERE paid = 1 AND settled = 0");
}

// Tells whether leaving now counts as giving up: yes without a report, or when
// `whateverItReported` is set. With a report and the flag unset, the answer is false and `gave_up`
// keeps its value. Without such a seat the answer is false and nothing changes. `dropped` and
// `gave_up` are never cleared here, and `dropped_at` keeps the first drop's time.
bool Storage::MarkLeft(Text battle, Text player, bool dropped, bool whateverItReported,
                       UtcTime at) {
    // A report ends neither side's match: only a side whose own match ended on the other's stall
    // may leave after it without giving up.
    const bool givesUp = db_.One<int>(
                                "SELECT reported_at IS NULL OR ? FROM battle_seats "
                                "WHERE battle_id = ? AND player_id = ?",
                                int(whateverItReported), battle, player)
                             .value_or(0) != 0;
    // A drop's time starts the time-out, as a report's does.
    db_.Run(
        "UPDATE battle_seats SET dropped = dropped OR ?, "
        "dropped_at = CASE WHEN ? AND dropped_at IS NULL THEN ? ELSE dropped_at END, "
        "gave_up = gave_up OR reported_at IS NULL OR ? WHERE battle_id = ? AND player_id = ?",
        int(dropped), int(dropped), at, int(whateverItReported), battle, player);
    return givesUp;
}

// NULL is what marks the score as open, so a noted 0 also stands against later calls, along with
// its time.
void Storage::NoteFinalScore(Text battle, Text player, int goals, UtcTime at) {
    // The first stands, as it does in both games.
    db_.Run(
        "UPDATE battle_seats SET final_score = ?, final_score_at = ? "
        "WHERE battle_id = ? AND player_id = ? AND final_score IS NULL",
        goals, at, battle, player);
}

// `over` replaces the stored total rather than adding to it, and an empty `since` clears the
// start.
void Storage::NoteTurnChanges(Text battle, Text player, std::chrono::microseconds over,
                              std::optional<UtcTime> since) {
    db_.Run(
        "UPDATE battle_seats SET turn_changes_over = ?, turn_change_since = ? "
        "WHERE battle_id = ? AND player_id = ?",
        std::int64_t(over.count()), since, battle, player);
}

}  // namespace dravelin::server
