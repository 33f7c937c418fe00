#pragma once

namespace dravelin {

/// In place of a figure's index.
inline constexpr int kNobody = -1;

enum class Team { NotSet, Team1, Team2 };

/// Why play has stopped. The digit names the team that is given the restart. Online play sends the
/// values.
enum class Out {
    NotSet = 0,
    Goalkick1 = 1,
    Goalkick2 = 2,
    /// A goal kick, after a close-up of the player who missed.
    Closeup1 = 3,
    Closeup2 = 4,
    Corner1 = 10,
    Corner2 = 11,
    Throwin1 = 20,
    Throwin2 = 21,
    ThrowinDone = 24,
    PenaltyMiss = 30,
    OnlineLostBall = 40,
    OnlineTimeup = 41,
    OnlineGoal = 42,
    OnlineNoTurnChange = 43,
};

/// `Goal` is the keeper and `Flitzer` the pitch invader. The values enter formulas.
enum class Role { Referee, Goal, Def, Mid, Off, Flitzer };

enum class Whistle { KickOff, Intervention, GameEnd };

constexpr bool IsSet(Team team) { return team != Team::NotSet; }
constexpr bool IsSet(Out out) { return out != Out::NotSet; }

constexpr Team Opponent(Team team) { return team == Team::Team1 ? Team::Team2 : Team::Team1; }

/// Who is given the goal kick, corner or throw-in.
constexpr Team RestartingTeam(Out out) {
    const bool first = out == Out::Goalkick1 || out == Out::Closeup1 || out == Out::Corner1 ||
                       out == Out::Throwin1;
    return first ? Team::Team1 : Team::Team2;
}

/// 1 or 2: its place in the arrays of statistics.
constexpr int Index(Team team) { return static_cast<int>(team); }

}  // namespace dravelin
