#include <fmt/format.h>

#include "protocol/battle_payout.h"
#include "protocol/progression.h"
#include "server/economy/boards.h"
#include "server/economy/inventory.h"
#include "server/economy/stakes.h"
#include "server/economy/wallet.h"
#include "server/functions/functions.h"
#include "server/functions/match.h"

namespace dravelin::server {
namespace {

constexpr int kMaxScore = 99;

PlayedMatch UseUpOpenMatch(const Call& call, const Arguments& report) {
    const auto open = call.Note<OpenMatch>(OpenMatch::kNote);
    if (!open) throw Refusal{{BackendError::kNotAllowed, "No match was started"}, "NoOpenMatch"};
    call.DropNote(OpenMatch::kNote);

    PlayedMatch match{*open, report.Integer("Score1", 0, kMaxScore),
                      report.Integer("Score2", 0, kMaxScore), report.Flag("GiveUp")};
    if (match.gaveUp) match.goals = 0;
    return match;
}

// Players rename their teams, so the names in a report do not tell which played.
float BelievableLead(const Content& content, const Arguments& report) {
    const auto skill = [&](std::string_view name) {
        return static_cast<float>(
            std::clamp<double>(report.Number(name), content.lowestSkill, content.highestSkill));
    };
    return skill("Stats1") - skill("Stats2");
}

Earnings WorthOf(const Call& call, const PlayedMatch& match, const Arguments& report) {
    if (match.Event) return {match.Event->Prize, match.Event->XP};
    const TitleRules& rules = call.content.rules;
    const float lead = BelievableLead(call.content, report);
    return {progression::MatchPrize(rules.PrizeCalculation.QuickGame, match.Difficulty, lead),
            progression::MatchXP(rules.XPCalculation.QuickGame, match.Difficulty, lead)};
}

/// The experience that a match gives at the player's rank before it; none for giving up.
int ExperienceOf(const Call& call, const PlayedMatch& match, int worth) {
    if (match.gaveUp) return 0;
    return progression::LimitXP(call.content.rules.XP, RankOf(call), worth);
}

Earnings EarningsOf(const Call& call, const PlayedMatch& match, const Arguments& report) {
    const Earnings worth = WorthOf(call, match, report);
    Earnings earned = match.divisionWin ? match.divisionWin->earnings : Earnings();
    if (match.IsWon()) earned.coins += worth.coins;
    earned.xp += ExperienceOf(call, match, worth.xp);
    return earned;
}

void CountStatistics(const Call& call, const PlayedMatch& match, Earnings earned) {
    const std::pair<std::string_view, int> counts[] = {
        {"XP", earned.xp},
        {"WonCoinsTotal", earned.coins},
        {"GamesPlayed", 1},
        {"Goals", match.goals},
        {"Wins", match.IsWon()},
        {"Loses", !match.IsWon() && !match.IsDrawn()},
        {"WinsDaily", match.IsWon() && match.Event},
    };
    for (const auto& [name, amount] : counts) {
        call.storage.AddToStatistic(call.player, name, amount, call.now);
    }
    for (const auto& [statistic, board] : call.content.boards) {
        if (board.countsWonCoins) {
            call.storage.AddToStatistic(call.player, statistic, earned.coins, call.now);
        }
    }
    // The rank already counts this match's experience, so the coins go where the player now plays.
    if (const BoardRule* league = LeagueBoardOf(call)) {
        call.storage.AddToStatistic(call.player, league->statistic, earned.coins, call.now);
    }
}

void EnterEventResult(const Call& call, const PlayedMatch& match, Json& result) {
    const EventRule& event = *match.Event;
    // The event's card promises its prize to the player with the most goals.
    if (!event.Leaderboard.empty()) {
        call.storage.AddToStatistic(call.player, event.Leaderboard, match.goals, call.now);
    }
    call.storage.AddEventGame(call.player, event.UniqueID, VersionOf(call, event.Leaderboard),
                              call.now,
                              {TodaysOpponent(call, event), match.goals, match.goalsAgainst});
    if (!match.IsWon()) return;
    const auto stored = call.storage.Value(call.player, DataArea::ReadOnly, kFinishedEventsKey);
    auto finished = Json::parse(stored.value()).get<std::set<std::string>>();
    finished.insert(event.UniqueID);
    SetReadOnly(call, kFinishedEventsKey, Json(finished).dump(), result);
}

/// Counts a match that was played, once its coins are paid: `earned` holds those that it won.
void Count(const Call& call, const PlayedMatch& match, const Earnings& earned,
           const Arguments& report, Json& result) {
    CountStatistics(call, match, earned);
    if (match.Event) EnterEventResult(call, match, result);
    AwardTrophies(call, match, report.Object("Trophies"));
}

void Settle(const Call& call, PlayedMatch match, const Arguments& report, Json& result) {
    if (match.Kind == ModeKind::Season) {
        CountSeasonResult(call, match);
        match.divisionWin = ClaimDivisionWin(call, report);
    }
    const Earnings earned = EarningsOf(call, match, report);
    Wallet(call).Credit(kCoins, earned.coins);
    Count(call, match, earned, report, result);
}

/// Records the side's report in its seat and settles the battle if the rule allows it now; the
/// seat as it then stands. None when the report does not count: the battle is unknown to this
/// player or reported already, or its other side never paid, when the stake comes back.
/// `saysDropped`: the report says that the player's own connection was lost.
std::optional<BattleSeat> ReportBattle(const Call& call, PlayedMatch& match, bool saysDropped) {
    const auto seats = call.storage.BattleSeats(match.Battle);
    const auto own = std::ranges::find(seats, call.player, &BattleSeat::player);
    if (own == seats.end() || own->reportedAt) return std::nullopt;
    const bool otherPaid = std::ranges::any_of(
        seats, [&](const BattleSeat& seat) { return seat.player != call.player && seat.paid; });
    if (!otherPaid) {
        TrySettleBattle(call, match.Battle, /*last=*/true);
        return std::nullopt;
    }
    BattleSeat seat = *own;
    seat.reportedAt = call.now;
    seat.goals = match.goals;
    seat.goalsAgainst = match.goalsAgainst;
    seat.claimedGiveUp = match.gaveUp;
    seat.claimedDrop = match.gaveUp && saysDropped;
    seat.gaveUp = seat.gaveUp || match.gaveUp;
    call.storage.SetBattleSeat(seat);
    TrySettleBattle(call, match.Battle);
    return call.storage.BattleSeats(match.Battle).at(std::distance(seats.begin(), own));
}

const char* NameOf(BattleOutcome outcome) {
    switch (outcome) {
        case BattleOutcome::Won: return BattlePayout::kWon;
        case BattleOutcome::Drawn: return BattlePayout::kDrawn;
        case BattleOutcome::Lost: return BattlePayout::kLost;
        case BattleOutcome::Void: break;
    }
    return BattlePayout::kVoid;
}

/// What the battle has paid the player, once it is settled, so that the game need not guess.
void TellBattle(const Call& call, const PlayedMatch& match, Json& result) {
    const auto seats = call.storage.BattleSeats(match.Battle);
    const auto own = std::ranges::find(seats, call.player, &BattleSeat::player);
    if (own == seats.end() || !own->settled) return;
    result["Battle"] = Write(BattlePayout{NameOf(own->outcome), own->paidOut});
}

/// A battle counts like any match, with its coins from the stakes and its experience by its own
/// rule. Its outcome counts once the battle is settled, which may be after this report.
void SettleBattle(const Call& call, PlayedMatch match, const Arguments& report, Json& result) {
    if (match.Battle.empty()) {
        // No opponent's stake stands against this one, so there is nothing to win or lose.
        Wallet(call).Credit(kCoins, match.Fee);
        result["Battle"] = Write(BattlePayout{BattlePayout::kVoid, match.Fee});
        return;
    }
    call.Log(fmt::format("Battle {}: {} reports {}:{}{}", match.Battle, call.player, match.goals,
                         match.goalsAgainst,
                         match.gaveUp && report.Flag("Dropped") ? ", giving up, its connection lost"
                         : match.gaveUp                         ? ", giving up"
                         : report.Flag("GiveUpRemote")          ? ", the other having given up"
                                                                : ""));
    auto seat = ReportBattle(call, match, report.Flag("Dropped"));
    TellBattle(call, match, result);
    if (!seat) return;
    match.battleOutcome = seat->settled ? std::optional(seat->outcome) : std::nullopt;
    const int worth = progression::BattleXP(call.content.rules.XPCalculation.Online);
    const std::pair<std::string_view, int> counts[] = {
        {"XP", ExperienceOf(call, match, worth)},
        {"GamesPlayed", 1},
        {"Goals", match.goals},
    };
    for (const auto& [name, amount] : counts) {
        call.storage.AddToStatistic(call.player, name, amount, call.now);
    }
    if (seat->settled && !seat->counted) {
        CountBattleOutcome(call, *seat);
        call.storage.SetBattleSeat(*seat);
    }
    AwardTrophies(call, match, report.Object("Trophies"));
}

}  // namespace

Json function::FinishedMatch(const Call& call, const Arguments& arguments) {
    SettleOverdueBattles(call);
    const PlayedMatch match = UseUpOpenMatch(call, arguments);
    Json result;
    if (match.Kind == ModeKind::Battle) {
        SettleBattle(call, match, arguments, result);
    } else if (match.Kind != ModeKind::Tutorial) {
        // The tutorial takes no energy, and so could be repeated for pay without end.
        Settle(call, match, arguments, result);
    }
    TellInventory(call, result);
    TellStatistics(call, result);
    return result;
}

}  // namespace dravelin::server
