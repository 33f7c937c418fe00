#pragma once

#include "server/core/call.h"

// What the functions around a match share.

namespace dravelin::server {

/// The match that a player has paid for and not yet reported. A new one replaces it.
struct OpenMatch {
    static constexpr const char* kNote = "OpenMatch";

    std::string ModeId;
    ModeKind Kind = ModeKind::Single;
    int Difficulty = 0;
    int Fee = 0;
    /// As it was configured when the match began.
    std::optional<EventRule> Event;
    /// The battle that the relay paired, which this match paid into; empty for none.
    std::string Battle;

    void Fields(auto&& field) {
        field("ModeId", ModeId);
        field("Kind", Kind);
        field("Difficulty", Difficulty);
        field("Fee", Fee);
        field("Event", Event);
        field("Battle", Battle);
    }
};

struct Earnings {
    int coins = 0;
    int xp = 0;
};

struct DivisionWin {
    std::string divisionName, teamId;
    Earnings earnings;
};

struct PlayedMatch : OpenMatch {
    int goals = 0, goalsAgainst = 0;
    bool gaveUp = false;
    /// What a battle came to once it is settled, as the server decided it, not merely as this
    /// side claims; none for another match, or a battle still to be settled.
    std::optional<BattleOutcome> battleOutcome;
    std::optional<DivisionWin> divisionWin;

    bool IsWon() const {
        if (Kind == ModeKind::Battle) return battleOutcome == BattleOutcome::Won;
        return !gaveUp && goals > goalsAgainst;
    }
    bool IsDrawn() const {
        if (Kind == ModeKind::Battle) return battleOutcome == BattleOutcome::Drawn;
        return !gaveUp && goals == goalsAgainst;
    }
};

/// Counts towards the matches that winning a division takes.
void CountSeasonMatch(const Call& call);

/// Counts the result of a finished season match towards the next title.
void CountSeasonResult(const Call& call, const PlayedMatch& match);

/// Uses up the win of a division, if the report of a match claims one and it is due.
std::optional<DivisionWin> ClaimDivisionWin(const Call& call, const Arguments& report);

/// Gives those of the `claimed` trophies that are earned. The statistics already count the match.
void AwardTrophies(const Call& call, const PlayedMatch& match, const Arguments& claimed);

}  // namespace dravelin::server
