#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/content/game_content.h"
#include "data/profile/match_options.h"
#include "data/profile/match_result.h"
#include "framework/core/game_profile_base.h"
#include "match/rules/match_types.h"
#include "platform/formats/json_fwd.h"

namespace dravelin {

struct EventCollection;
struct EventConfiguration;
struct MultiplayerResult;

/// What a prize or an amount of experience is worked out for.
enum class CalculationType { Match = 0, Division = 1, Event = 2, Online = 3, None = 4 };

/// The game's content, and the only hand-over between the screens and the match: the screens leave
/// the set-up here, and the match its result. Definitions last for the whole run.
class GameProfile : public GameEngineGameProfile<GameProfile>, public GameContent {
public:
    /// Network views that have the same id on every device.
    enum class GameEngineRealtimeViewIDs {
        NonFixed = 0,
        BeaconA = 800,
        BeaconB = 801,
        BeaconC = 802,
        BeaconD = 803,
        BeaconE = 804,
        Flag = 820,
        MatchSynchronizer = 900,
        MatchSynchronizerGame = 910,
        MatchSynchronizerPlayWithFriends = 930,
        MatchSynchronizerElapsedTime = 931,
        GameManager = 950,
        BeaconManager = 970,
        FlagManager = 971,
        CommandManager = 990,
        GameEngineNetworkManager = 999,
    };

    /// Loads the content; throws `ContentError`.
    GameProfile();

    void OnCreate() override;
    /// The profile stays within reach while the application shuts down.
    void OnApplicationQuit() override {}
    void ApplyPatch() {}

    // The next match

    GameModeDefinition* selectedGameModeDefinition = nullptr;
    DivisionDefinition* selectedDivisionDefinition = nullptr;
    /// The user's team and the opponent.
    TeamDefinition* selectedTeam1 = nullptr;
    TeamDefinition* selectedTeam2 = nullptr;
    /// Shared, since a refresh of the events replaces the account's records.
    std::shared_ptr<EventConfiguration> selectedEventConfiguration;
    int selectedNumberOfPlayers = 0;
    int selectedBet = 0;
    bool homeMatch = false;
    /// Indexes `kDifficultyNames`.
    int gameSettingDifficultyLevel = 0;
    /// Indexes `kMatchMinutes`.
    int gameSettingMatchTime = 0;
    /// The kit of each side.
    std::array<int, 2> gameSettingTeamColors{};
    /// The humans in the match, and the team that each of them steers.
    int players = 1;
    std::array<Team, 4> playersTeam{Team::Team1};
    /// From 0 to 100, as the backend rates the player.
    float playerLevel = 0;
    /// The computer plays both sides.
    bool demo = false;

    // After the match

    MatchResult matchResults;
    std::shared_ptr<MultiplayerResult> multiplayerResult;
    /// The screen that opens when the menus come back; empty for none.
    std::string returnToMenuAfterGame;
    /// Cleared when the match is left through its pause menu.
    bool startedLevelScene = false;
    bool refundDisconnectDisabled = false;
    bool trophySortingDirty = true;

    std::vector<std::string> tips;

    // Stored options and choices

    /// A stored value that is out of range gives the default.
    void LoadGameOptionsForGameMode(const GameModeDefinition& mode);
    void SaveGameOptionsForGameMode(const GameModeDefinition& mode) const;
    void SetLastPlayedEventCollection(const EventCollection& collection);
    void SetLastPlayedEvent(const EventCollection& collection, const EventConfiguration& event);
    /// The collection's unique key, and the event's unique id; empty when none was played.
    std::string GetLastPlayedEventCollection() const;
    std::string GetLastPlayedEvent(const EventCollection& collection) const;

    /// In minutes.
    float GetAbsoluteMatchTime() const;
    std::string GetSelectedDifficultyStringRepresentation() const;
    std::string GetSelectedGameModeStringRepresentation() const;
    void SendGameAnalytics(std::string_view action) const;
    void SendDivisionAnalytics(const DivisionDefinition& division, std::string_view action) const;

    // Look-ups, which give null when nothing matches

    GameModeDefinition* GetGameModeDefinition(GameMode mode) const;
    GameModeDefinition* GetGameModeDefinitionWithName(std::string_view name) const;
    EventDefinition* GetOnlineEventDefinitionWithID(std::string_view eventID) const;
    /// By the shown name, which the user may have edited.
    DivisionDefinition* GetDivisionByName(std::string_view name) const;
    /// By `itemName`.
    DivisionDefinition* GetDivisionByID(std::string_view id) const;
    DivisionList GetLeagueDefinitions() const;
    DivisionList GetSeasonDefinitions() const;
    DivisionList GetWorldCupDefinitions() const;
    /// By `itemSortOrder`.
    DivisionList GetQuickGameDefinitions() const;
    /// The characters of a category that can be bought, weakest first.
    const CharacterList& GetSpecialCharacters(std::string_view category);
    CharacterDefinition* GetSpecialCharacter(std::string_view category, int index);
    int GetSpecialCharacterCount(std::string_view category);
    std::vector<GameEngineItemDefinition*> GetUploadableCatalogItems() const;

    // Match tuning: from title data where that has a value, else built in

    /// Both keep their first answer until `ResetCloudSettings`.
    int GetSlideFoulLimit();
    float GetDefendTimeScale();
    void IncreaseSlideFoulLimit();
    void ResetCloudSettings();
    float GetGameSpeedShift() const;
    float GetSeasonIncreaseDifficultyScale() const;
    /// How many of the opponent's players are special: fewer for a beginner, at most all eleven.
    int GetRandomSpecialCharactersAmount() const;
    bool AllowSkipFirstTutorial() const;
    bool GetForceFirstTutorial() const;
    bool IsEnergySystemDisabled() const;
    int ShowEnergyItems() const;

    // Prize and experience: 0 without title data. Both teams ask for one match; a season mode
    // without the away team asks for the whole season. A negative difficulty stands for Normal.

    static CalculationType GetCalculationType(const GameModeDefinition* mode,
                                              const TeamDefinition* home,
                                              const TeamDefinition* away);
    /// In coins.
    int GetPrize(const GameModeDefinition* mode, const EventConfiguration* event,
                 const DivisionDefinition* division, const TeamDefinition* home,
                 const TeamDefinition* away, int difficulty, bool refund) const;
    int GetXP(const GameModeDefinition* mode, const EventConfiguration* event,
              const DivisionDefinition* division, const TeamDefinition* home,
              const TeamDefinition* away, int difficulty) const;

    // Trophies

    /// Whether the selected division's season is over, and with `firstRank` also won.
    bool IsDivisionEnd(bool firstRank) const;
    /// Whether the match just played is worth asking the server for the trophy. `rank` is the
    /// player's after that match.
    bool IsTrophyUnlockable(const TrophyDefinition& trophy, int rank) const;
    bool IsDivisionTrophyUnlockable(const TrophyDefinition& /*trophy*/) const { return false; }
    /// What the server needs to decide on it.
    Json GetTrophyUnlockInfo(const TrophyDefinition& trophy) const;
    /// The locked trophies, less the master trophy itself.
    int GetLackTrophiesForMasterTrophy() const;
    /// Moves newly unlocked trophies to the front of `trophyDefinitions`.
    void SortTrophiesUnlocked();

private:
    int slideFoulLimit_ = 0;
    float defendTimeScale_ = 0;
    std::map<std::string, CharacterList, std::less<>> specialCharacterDefinitions_;
};

}  // namespace dravelin
