#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/definitions/team_definition.h"

namespace dravelin {

class NetworkPlayer;

struct PlayerResult {
    int score = 0;
    PlayerDefinition* playerDefinition = nullptr;
    /// Who the figure played as.
    CharacterDefinition* characterDefinition = nullptr;
};

/// The statistics of the current match.
struct MatchResult {
    enum class MatchResultReason { Lose = 0, Draw = 1, Win = 2, GiveUp = 3 };

    /// Indexed by team: 1 is the user's, 2 the opponent, and 0 carries nothing.
    using PerTeam = std::array<int, 3>;

    PerTeam score{};
    /// Counts, which the screens turn into percentages.
    PerTeam ballPossession{};
    PerTeam shotsOnGoal{};
    PerTeam passes{};
    PerTeam passesCompleted{};
    PerTeam corners{};
    PerTeam freekicks{};
    PerTeam penalties{};
    PerTeam throwin{};
    /// The kicks scored in a shoot-out that decided the match; all 0 when none did. The score
    /// counts only the winner's one goal for it.
    PerTeam shootoutGoals{};
    /// Team 1's figures, then team 2's.
    std::array<PlayerResult, std::size_t{2} * kPlayersPerTeam> playerResult{};

    bool didGiveUp = false;
    bool didGiveUpRemote = false;
    /// Of an online battle whose outcome the game left to the server: the outcome that the server
    /// settled, once its answer has told it.
    std::optional<MatchResultReason> settledAs;
    /// The result has been paid out.
    bool didAccount = false;
    MatchResultReason matchResultReason = MatchResultReason::Lose;

    std::string remotePlayerName;
    int remotePlayerRank = 0;
    std::string remotePlayerCountry;
    TextureRef remotePlayerProfileImage;

    /// Whole percentages of the ball possession, team 1 first, that always add up to 100. Each
    /// share is truncated and the larger one, or team 2's when they are equal, takes the missing
    /// points; with no possession counted at all that leaves 0 and 100.
    [[nodiscard]] std::array<int, 2> PossessionInPercent() const;
    [[nodiscard]] bool WentToShootout() const { return shootoutGoals[1] + shootoutGoals[2] > 0; }

    /// Keeps the reason and the online opponent, who is known before the match starts.
    void Reset();
    void SetRemotePlayer(const NetworkPlayer& player);
};

}  // namespace dravelin
