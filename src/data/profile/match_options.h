#pragma once

#include <array>

namespace dravelin {

/// By difficulty level.
inline constexpr std::array kDifficultyNames{"Easy", "Normal", "Hard", "Pro"};
inline constexpr int kNormalDifficulty = 1;

/// Minutes of play by match-time setting.
inline constexpr std::array kMatchMinutes{2.0f, 4.0f, 6.0f, 8.0f, 16.0f};
inline constexpr int kDefaultMatchTime = 1;

constexpr bool IsDifficultyLevel(int level) {
    return level >= 0 && level < std::ssize(kDifficultyNames);
}

constexpr bool IsMatchTimeSetting(int setting) {
    return setting >= 0 && setting < std::ssize(kMatchMinutes);
}

}  // namespace dravelin
