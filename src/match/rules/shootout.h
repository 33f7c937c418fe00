#pragma once

/// The arithmetic of a shoot-out. Kicks count from 1, and team 1 takes the odd ones.
namespace dravelin {

/// The period of the first kick.
inline constexpr int kShootoutPeriod = 5;
inline constexpr int kShootoutRounds = 5;

/// Counts from 0. Kick 0 stands for a penalty during play, and for the first before it is counted.
constexpr int ShootoutRound(int kick) { return (kick - 1) / 2; }

/// The forwards first, then the midfield, and round again.
constexpr int PenaltyTakerSlot(int kick) { return 10 - ShootoutRound(kick) % kShootoutRounds; }

/// Whether, after that kick, the trailing team can no longer draw level.
constexpr bool IsShootoutWon(int kick, int score1, int score2) {
    if (kick <= kShootoutRounds) return false;
    if (kick >= 2 * kShootoutRounds) return kick % 2 == 0 && score1 != score2;
    const int kicksLeft1 = kShootoutRounds - (kick + 1) / 2;
    const int kicksLeft2 = kShootoutRounds - kick / 2;
    return score1 > score2 + kicksLeft2 || score2 > score1 + kicksLeft1;
}

}  // namespace dravelin
