#include "server/storage/storage.h"

namespace dravelin::server {
namespace {

using std::string;

struct SeatRow {
    string battle, player;
    int stake = 0, paid = 0, dropped = 0, paidOut = 0, settled = 0, gaveUp = 0;

    BattleSeat Seat() && {
        return {std::move(battle), std::move(player), stake,        paid != 0,
                dropped != 0,      paidOut,           settled != 0, gaveUp != 0};
    }
};

}  // namespace

void Storage::AddBattleSeat(const BattleSeat& seat, UtcTime now) {
    db_.Run(
        "INSERT OR IGNORE INTO battle_seats (battle_id, player_id, stake, paired_at) "
        "VALUES (?, ?, ?, ?)",
        seat.battle, seat.player, seat.stake, now);
}

std::optional<BattleSeat> Storage::UnpaidSeatOf(Text player) {
    auto rows = db_.All<SeatRow, string, string, int, int, int, int, int, int>(
        "SELECT battle_id, player_id, stake, paid, dropped, paid_out, settled, gave_up "
        "FROM battle_seats WHERE player_id = ? ORDER BY paired_at DESC, rowid DESC LIMIT 1",
        player);
    if (rows.empty() || rows.front().paid) return std::nullopt;
    return std::move(rows.front()).Seat();
}

std::vector<BattleSeat> Storage::BattleSeats(Text battle) {
    std::vector<BattleSeat> seats;
    for (SeatRow& row : db_.All<SeatRow, string, string, int, int, int, int, int, int>(
             "SELECT battle_id, player_id, stake, paid, dropped, paid_out, settled, gave_up "
             "FROM battle_seats WHERE battle_id = ? ORDER BY rowid",
             battle)) {
        seats.push_back(std::move(row).Seat());
    }
    return seats;
}

void Storage::SetBattleSeat(const BattleSeat& seat) {
    db_.Run(
        "UPDATE battle_seats SET paid = ?, dropped = ?, paid_out = ?, settled = ?, gave_up = ? "
        "WHERE battle_id = ? AND player_id = ?",
        int(seat.paid), int(seat.dropped), seat.paidOut, int(seat.settled), int(seat.gaveUp),
        seat.battle, seat.player);
}

std::vector<BattleSeat> Storage::SeatsOfCutOffBattles() {
    std::vector<BattleSeat> seats;
    for (SeatRow& row : db_.All<SeatRow, string, string, int, int, int, int, int, int>(
             "SELECT battle_id, player_id, stake, paid, dropped, paid_out, settled, gave_up "
             "FROM battle_seats WHERE paid = 1 AND settled = 0 AND battle_id NOT IN "
             "(SELECT battle_id FROM battle_seats WHERE settled = 1 OR gave_up = 1) "
             "ORDER BY rowid")) {
        seats.push_back(std::move(row).Seat());
    }
    return seats;
}

void Storage::MarkLeft(Text battle, Text player, bool dropped) {
    // Once the player has reported the end, leaving is no longer giving up.
    db_.Run(
        "UPDATE battle_seats SET dropped = dropped OR ?, gave_up = gave_up OR NOT settled "
        "WHERE battle_id = ? AND player_id = ?",
        int(dropped), battle, player);
}

}  // namespace dravelin::server
