/*
 * Holds the match and menu settings that title data can adjust remotely, as plain records with
 * defaults. Each record's Fields passes its key names, together with references to the members, to
 * a visitor, which can therefore read or write them without knowing the record. The outer record
 * nests the smaller ones as optionals, so an absent group differs from one that arrived full of
 * zeros. PlayerAccountTitleData creates an empty outer record when none was received.
 */
#pragma once

#include <optional>

#include "framework/core/defs.h"

namespace dravelin {

/// By match time; 0 keeps the built-in value.
struct PlayerAccountTitleDataGameConfigurationSlideFoulLimit {
    // Because 0 means the built-in value, a limit of zero cannot be expressed here.
    int TimeSetting0 = 0;
    int TimeSetting1 = 0;
    int TimeSetting2 = 0;
    int TimeSetting3 = 0;
    int TimeSetting4 = 0;

    void Fields(auto&& field) {
        field("TimeSetting0", TimeSetting0);
        field("TimeSetting1", TimeSetting1);
        field("TimeSetting2", TimeSetting2);
        field("TimeSetting3", TimeSetting3);
        field("TimeSetting4", TimeSetting4);
    }
};

/// By difficulty; 0 keeps the built-in value.
struct PlayerAccountTitleDataGameConfigurationDefendTimeScale {
    float Level0 = 0;
    float Level1 = 0;
    float Level2 = 0;
    float Level3 = 0;

    void Fields(auto&& field) {
        field("Level0", Level0);
        field("Level1", Level1);
        field("Level2", Level2);
        field("Level3", Level3);
    }
};

/// By difficulty; 0 keeps the built-in value, and a negative one fields none.
struct PlayerAccountTitleDataGameConfigurationRandomSpecialCharactersAmount {
    // Zero is already taken for the built-in amount, which is why none needs a negative number:
    // with Level0 at -1 and Level1 at 0, the first difficulty fields none and the second keeps its
    // usual amount.
    int Level0 = 0;
    int Level1 = 0;
    int Level2 = 0;
    int Level3 = 0;

    void Fields(auto&& field) {
        field("Level0", Level0);
        field("Level1", Level1);
        field("Level2", Level2);
        field("Level3", Level3);
    }
};

// Unlike the records above, this one starts from the real default speeds, so 0 has no special
// meaning stated here and a fresh record is usable as it is.
struct PlayerAccountTitleDataGameConfigurationGameSpeedShift {
    float Easy = Defs::kDefaultGameSpeedEasy;
    float Medium = Defs::kDefaultGameSpeedMedium;
    float Hard = Defs::kDefaultGameSpeedHard;
    float Pro = Defs::kDefaultGameSpeedPro;

    void Fields(auto&& field) {
        field("Easy", Easy);
        field("Medium", Medium);
        field("Hard", Hard);
        field("Pro", Pro);
    }
};

struct PlayerAccountTitleDataGameConfiguration {
    // Test each group before reading it: a configuration made by default has all four empty.
    std::optional<PlayerAccountTitleDataGameConfigurationSlideFoulLimit> SlideFoulLimit;
    std::optional<PlayerAccountTitleDataGameConfigurationDefendTimeScale> DefendTimeScale;
    std::optional<PlayerAccountTitleDataGameConfigurationRandomSpecialCharactersAmount>
        RandomSpecialCharactersAmount;
    std::optional<PlayerAccountTitleDataGameConfigurationGameSpeedShift> GameSpeedShift;
    float SeasonIncreaseDifficultyScale = 0;
    int BattleLockRank = 0;
    int ShowEnergyItems = 0;
    bool DisableEnergySystem = false;
    bool ForceFirstTutorial = false;
    bool AllowSkipFirstTutorial = false;
    // Each Enable and Disable is a separate flag, and nothing here keeps a pair from both being
    // true, so the reader decides which one wins.
    bool ForceFacebookSDKAndroidTVEnable = false;
    bool ForceFacebookSDKAndroidTVDisable = false;
    bool ForceFacebookSDKEnable = false;
    bool ForceFacebookSDKDisable = false;

    void Fields(auto&& field) {
        // The visitor meets optional records as well as plain numbers and flags, so it must accept
        // all of these types.
        field("SlideFoulLimit", SlideFoulLimit);
        field("DefendTimeScale", DefendTimeScale);
        field("RandomSpecialCharactersAmount", RandomSpecialCharactersAmount);
        field("GameSpeedShift", GameSpeedShift);
        field("SeasonIncreaseDifficultyScale", SeasonIncreaseDifficultyScale);
        field("BattleLockRank", BattleLockRank);
        field("ShowEnergyItems", ShowEnergyItems);
        field("DisableEnergySystem", DisableEnergySystem);
        field("ForceFirstTutorial", ForceFirstTutorial);
        field("AllowSkipFirstTutorial", AllowSkipFirstTutorial);
        field("ForceFacebookSDKAndroidTVEnable", ForceFacebookSDKAndroidTVEnable);
        field("ForceFacebookSDKAndroidTVDisable", ForceFacebookSDKAndroidTVDisable);
        field("ForceFacebookSDKEnable", ForceFacebookSDKEnable);
        field("ForceFacebookSDKDisable", ForceFacebookSDKDisable);
    }
};

}  // namespace dravelin
