/*
 * Plain records for friends, leaderboards and match history. Those with a Fields method pass each
 * member with its key to a visitor, so a new member needs a line there to be read or written by
 * it. The friends and leaderboard entries and their results have no Fields and are filled member
 * by member in code.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "protocol/answers.h"

namespace dravelin {

struct GameEnginePlayerAccountFriendsListEntry {
    std::string playerID;
    std::string userDisplayName;
    std::string facebookID;
};

struct GameEnginePlayerAccountFriendsListResults {
    std::vector<GameEnginePlayerAccountFriendsListEntry> entries;
};

struct GameEnginePlayerAccountLeaderboardEntry {
    std::string playerID;
    std::string userDisplayName;
    int value = 0;
    /// From 1.
    int position = 0;
    std::string avatarURL;
    // May be empty; the panel then looks among its kept pictures before it loads avatarURL.
    TextureRef avatarSprite;
    // 0 means no rank, and the row hides its badge.
    int rank = 0;
    std::string countryCode;
};

struct GameEnginePlayerAccountLeaderboardResults {
    std::vector<GameEnginePlayerAccountLeaderboardEntry> entries;
    // The local player's own entry; absent when the board has none for them.
    std::optional<GameEnginePlayerAccountLeaderboardEntry> playerEntry;
    std::optional<UtcTime> nextReset;
    std::optional<UtcTime> timeCached;
};

struct GameEnginePlayerAccountGetCombinedLeadeboardResult {
    LeaderboardAnswer Leaderboard;
    /// The page around the player.
    LeaderboardAnswer Player;
    std::string Location;

    void Fields(auto&& field) {
        field("Leaderboard", Leaderboard);
        field("Player", Player);
        field("Location", Location);
    }
};

struct GameEnginePlayerAccountGetHistoryGame {
    std::string Name;
    std::string ID;
    std::string Country;
    std::string Avatar;
    int Result = 0;
    int Score = 0;
    int ScoreOp = 0;

    void Fields(auto&& field) {
        field("Name", Name);
        field("ID", ID);
        field("Country", Country);
        field("Avatar", Avatar);
        field("Result", Result);
        field("Score", Score);
        field("ScoreOp", ScoreOp);
    }
};

struct GameEnginePlayerAccountGetHistoryResult {
    std::vector<GameEnginePlayerAccountGetHistoryGame> Games;

    void Fields(auto&& field) { field("Games", Games); }
};

}  // namespace dravelin
