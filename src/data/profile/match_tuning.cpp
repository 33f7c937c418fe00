/*
 * Answers the match-tuning questions from the account's title data, with built-in values where it
 * gives none. Numbers that depend on a setting are picked from a table by match time or
 * difficulty, with the index clamped by `Nearest`, and a 0 is replaced through `UnlessZero`. The
 * slide foul limit and the defend time scale are cached in the profile, so a change of settings or
 * title data reaches them only after `ResetCloudSettings`; the other getters work out their answer
 * on each call.
 */
#include <algorithm>

#include "account/player_account.h"
#include "data/profile/game_profile.h"

namespace dravelin {
namespace {

// By match-time setting; the amounts below go by difficulty level.
constexpr std::array kSlideFoulLimits{3, 4, 4, 5, 5};
constexpr std::array kSpecialCharacterAmounts{2, 2, 3, 3};
constexpr int kDefaultEnergyItems = 5;

struct BeginnerLimit {
    int belowGames;
    int specialCharacters;
};
// Below 6 games no special characters, below 10 at most one, below 13 at most two.
constexpr BeginnerLimit kBeginnerLimits[] = {{6, 0}, {10, 1}, {13, 2}};

using GameConfigurationRecord = PlayerAccountTitleDataGameConfiguration;

const std::optional<GameConfigurationRecord>& Configuration() {
    return PlayerAccount::Instance()->titleData.GameConfiguration;
}

/// With its defaults when title data lacks it.
template <class Record>
Record Section(std::optional<Record> GameConfigurationRecord::*section) {
    // The dereference binds tighter than `.*`, so the optional configuration is opened first and
    // the section is then picked from it.
    return Configuration() ? (*Configuration().*section).value_or(Record()) : Record();
}

/// Events and other players choose settings too, so one may be out of range.
template <class T, std::size_t size>
T Nearest(const std::array<T, size>& table, int setting) {
    // In a table of five, a setting of 7 reads the last entry and -1 the first.
    return table[std::clamp(setting, 0, static_cast<int>(size) - 1)];
}

// Title data's 0 means "not given", so it cannot be used to set a real 0. Negative values pass
// through.
template <class T>
T UnlessZero(T value, T fallback) {
    return value != 0 ? value : fallback;
}

}  // namespace

float GameProfile::GetAbsoluteMatchTime() const {
    return Nearest(kMatchMinutes, gameSettingMatchTime);
}

int GameProfile::GetSlideFoulLimit() {
    // 0 marks the limit as not worked out yet. Without title data, match-time setting 3 gives 5.
    if (slideFoulLimit_ == 0) {
        const auto given = Section(&GameConfigurationRecord::SlideFoulLimit);
        const std::array limits{given.TimeSetting0, given.TimeSetting1, given.TimeSetting2,
                                given.TimeSetting3, given.TimeSetting4};
        slideFoulLimit_ = UnlessZero(Nearest(limits, gameSettingMatchTime),
                                     Nearest(kSlideFoulLimits, gameSettingMatchTime));
    }
    return slideFoulLimit_;
}

// Raises the cached limit, so `GetSlideFoulLimit` has to fill it first. The step is 1 for settings
// 0 to 2 and 2 for settings 3 and 4. At setting 3, a limit of 5 goes to 7, then 9, then stops at
// the highest, 10.
void GameProfile::IncreaseSlideFoulLimit() {
    const int step = gameSettingMatchTime / 3 + 1;
    const int highest = gameSettingMatchTime + 7;
    slideFoulLimit_ = std::min(slideFoulLimit_ + step, highest);
}

float GameProfile::GetDefendTimeScale() {
    if (defendTimeScale_ == 0) {
        const auto given = Section(&GameConfigurationRecord::DefendTimeScale);
        const std::array scales{given.Level0, given.Level1, given.Level2, given.Level3};
        defendTimeScale_ = UnlessZero(Nearest(scales, gameSettingDifficultyLevel), 1.0f);
    }
    return defendTimeScale_;
}

void GameProfile::ResetCloudSettings() {
    slideFoulLimit_ = 0;
    defendTimeScale_ = 0;
}

float GameProfile::GetGameSpeedShift() const {
    const auto shift = Section(&GameConfigurationRecord::GameSpeedShift);
    switch (gameSettingDifficultyLevel) {
        case 0: return shift.Easy;
        case 1: return shift.Medium;
        case 2: return shift.Hard;
        // Level 3 ends up here, as does any level outside 0 to 2.
        default: return shift.Pro;
    }
}

float GameProfile::GetSeasonIncreaseDifficultyScale() const {
    return Configuration() ? UnlessZero(Configuration()->SeasonIncreaseDifficultyScale, 1.0f)
                           : 1.0f;
}

int GameProfile::GetRandomSpecialCharactersAmount() const {
    const auto given = Section(&GameConfigurationRecord::RandomSpecialCharactersAmount);
    const std::array amounts{given.Level0, given.Level1, given.Level2, given.Level3};
    int amount = UnlessZero(Nearest(amounts, gameSettingDifficultyLevel),
                            Nearest(kSpecialCharacterAmounts, gameSettingDifficultyLevel));

    const PlayerAccount& account = *PlayerAccount::Instance();
    if (account.IsUserLoggedIn()) {
        // Every row that applies lowers the amount, so the strictest wins whatever their order.
        // With 7 games played, the rows for 10 and 13 apply and the result is at most 1.
        for (const auto& [belowGames, limit] : kBeginnerLimits) {
            if (account.userProfile.gamesPlayed() < belowGames) amount = std::min(amount, limit);
        }
    }
    // Title data fields none with a negative amount; more than a side has cannot be placed.
    return std::clamp(amount, 0, kPlayersPerTeam);
}

bool GameProfile::AllowSkipFirstTutorial() const {
    return Configuration() && Configuration()->AllowSkipFirstTutorial;
}

bool GameProfile::GetForceFirstTutorial() const {
    // Without title data the tutorial is forced, whereas the other switches here are then off.
    return !Configuration() || Configuration()->ForceFirstTutorial;
}

bool GameProfile::IsEnergySystemDisabled() const {
    return Configuration() && Configuration()->DisableEnergySystem;
}

int GameProfile::ShowEnergyItems() const {
    // A 0 from title data is kept here, unlike in the getters that use `UnlessZero`.
    return Configuration() ? Configuration()->ShowEnergyItems : kDefaultEnergyItems;
}

}  // namespace dravelin
