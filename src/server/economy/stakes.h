#pragma once

#include "server/core/call.h"

// A battle is settled by one rule, whoever reports first: once both reports agree, or once the
// server has seen for itself how it ended (one side left or dropped out before the end, or held the
// other's match up once its own was over, or both games told each other their final scores), or,
// when neither happens, a while after the first report, or after a drop that the relay saw where
// that came first: against the side that withheld its final score from the other, once the other
// side's own end is older than the time that this side's match could still take, or else as void.
// A side that gave up or dropped out is never paid for a win, and every pay-out, a dropped side's
// refund included, comes out of the two stakes. A give-up that says its connection was lost waits
// a little for the relay to see the drop, so that the order in which the two arrive changes
// nothing.

namespace dravelin::server {

/// How long a report waits for the other side's before the battle is void, and a drop that the
/// relay saw for a report of either side.
inline constexpr auto kBattleReportTimeOut = std::chrono::seconds(60);
/// How long a give-up that says its connection was lost waits for the relay to see the drop,
/// when it came first: past the relay's ten seconds of silence, by which it drops any connection.
inline constexpr auto kDropNoticeWait = std::chrono::seconds(12);

/// Settles the battle if the rule allows it now, or, with `last`, as the time-out does: in any
/// case, but against a side that has not told its final score only once the other's is older than
/// this side's time to finish (`OtherSidesTime`). Pays both sides and counts the outcome for each
/// side that has reported.
void TrySettleBattle(const Call& call, const std::string& battle, bool last = false);

/// The battles whose first report, or a drop that the relay saw, has waited for the other side too
/// long, and those whose give-up has waited for the relay long enough.
void SettleOverdueBattles(const Call& call);

/// Counts a settled seat's outcome in its player's statistics, once.
void CountBattleOutcome(const Call& call, BattleSeat& seat);

/// Settles the battles that the server's stop cut off, at once and in any case. Their rooms lived
/// only in the stopped server, so what the server had not seen of them by then it will never see.
void ReturnStakesOfCutOffBattles(const Call& call);

}  // namespace dravelin::server
