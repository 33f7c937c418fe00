#pragma once

#include "platform/math/color.h"

/// The constants that several parts of the game share.
namespace dravelin::Defs {

// Controller focus

inline constexpr Color kGameEngineFocusDefaultColorNormal{1, 1, 1, 1};
inline constexpr Color kGameEngineFocusDefaultColorFocus{1, 0, 0, 1};
inline constexpr float kGameEngineFocusDefaultFlashMin = 0.3f;
inline constexpr float kGameEngineFocusDefaultFlashSpeed = 6.0f;
inline constexpr float kGameEngineFocusDefaultFlashMultiplier = 0.3f;

// Colours

inline constexpr Color colorGreen{0.67f, 0.74f, 0.38f, 1};
inline constexpr Color colorRed{1, 0, 0, 1};
inline constexpr Color colorYellow{0.98f, 0.57f, 0.21f, 1};
inline constexpr Color colorGray{0.42f, 0.42f, 0.42f, 1};
inline constexpr Color colorRedLight{0.5f, 0.16f, 0.16f, 1};
inline constexpr Color colorBlue{0.12f, 0.16f, 0.18f, 0.84f};

// Replays

inline constexpr int replayTimeInSeconds = 4;
inline constexpr int recordTimeInSeconds = 5;
inline constexpr int recordFrames = 300;

// Markers for a missing number

inline constexpr int kNoValueInt = -66666666;
inline constexpr float kNoValueFloat = -66666664.0f;

// Volumes

inline constexpr float kVolumeBallKick = 0.8f;
inline constexpr float kVolumeBallStop = 0.625f;
inline constexpr float kBackgroundVolume = 0;
inline constexpr float kBackgroundTauntVolume = 0.125f;
inline constexpr float kBackgroundSummaryVolume = 0.8f;

// Online battles

/// Seconds between two heartbeats.
inline constexpr float kTimeHeartbeat = 1.25f;
/// Each side's turn time, in sixtieths of a second.
inline constexpr float kOnlineMatchTime = 7236;
inline constexpr float kBattleTime = 180;
inline constexpr float kExtraTime = 5;
inline constexpr float kAimingTime = 22.5f;
inline constexpr char kKeyPlayerRank[] = "Rank";
inline constexpr char kKeyPlayerBoard[] = "Board";
inline constexpr char kKeyPlayerCharacter[] = "Character";
inline constexpr char kRevengeYes[] = "I want to play again!";
inline constexpr char kRevengeNo[] = "I can't play anymore";
inline constexpr char kRevengeRequestYes[] = "Revenge";
inline constexpr char kRevengeRequestNo[] = "NoRevenge";

// Game-speed shifts by difficulty, for when the title data gives none

inline constexpr float kDefaultGameSpeedEasy = -0.1f;
inline constexpr float kDefaultGameSpeedMedium = 0;
inline constexpr float kDefaultGameSpeedHard = 0.02f;
inline constexpr float kDefaultGameSpeedPro = 0.04f;

// World

inline constexpr float kFallOffY = -40;
inline constexpr float kFallOffSpeedY = -20;
inline constexpr int kInvalidShootOutDistance = 100000;
inline constexpr float kWindDefaultRankFactor = 0.75f;
inline constexpr float kWindDefaultMaxWind = 12;

// What the player sees the energy currency called

inline constexpr char kEnergyName[] = "Game Pass";
inline constexpr char kEnergyNamePlural[] = "Game Passes";

enum class Leaderboard { OverallAccuracy };

/// The ids that content/settings/input.json gives the actions of these names.
enum class GameEngineInputActionID {
    Action = 2,
    UICancel = 5,
    UISubmit = 6,
    Pause = 10,
    SwitchCharacter = 12,
    SwitchJump = 15,
    SwitchParachute = 16
};

/// One to three stars.
constexpr int PercentToStars(float percent) {
    return percent >= 83.5f ? 3 : percent >= 41.75f ? 2 : 1;
}

}  // namespace dravelin::Defs
