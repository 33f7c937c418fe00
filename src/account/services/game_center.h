#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace dravelin {

/// The game's way to the platform's `GameServices`: sign-in, the backend's proof of it,
/// leaderboards and achievements. Whatever needs a signed-in player does nothing without one.
class GameEngineGameCenter : public GameEngineSingleton<GameEngineGameCenter> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineGameCenter"};

    using OnText = std::function<void(const std::string&)>;

    /// One row of a leaderboard.
    struct GameEngineLeaderboardScore {
        static constexpr const char* kUnknownName = "???";

        GameEngineLeaderboardScore(int rank, std::string userID, int score)
            : GameEngineLeaderboardScore(rank, std::move(userID), kUnknownName, score) {}
        GameEngineLeaderboardScore(int rank, std::string userID, std::string userName, int score)
            : rank(rank), userName(std::move(userName)), userID(std::move(userID)), score(score) {}

        int rank;
        std::string userName;
        std::string userID;
        int score;
    };

    /// A score report has ended, whatever its outcome.
    static Event<>& OnSubmitScoreFinished() { return Engine::Get<Events>().submitScoreFinished; }
    /// The rows of the last load, or their names, have changed.
    static Event<>& OnLeaderboardScoresChanged() {
        return Engine::Get<Events>().leaderboardScoresChanged;
    }

    /// The rows of the last load, by rank.
    std::vector<GameEngineLeaderboardScore> leaderboardScores;
    std::string _leaderboardID;
    int _amountTopScores = 0;
    int _amountFriends = 0;
    int _amountPlayerCentered = 0;

    void OnCreate() override;

    // The player

    /// `failed` hears why nobody is signed in.
    void Authenticate(std::function<void()> success = {}, OnText failed = {});
    bool IsAuthenticated() const;
    /// Without game services on the platform there is nothing to sign in to.
    bool IsAvailable() const;
    /// Both are empty while nobody is signed in.
    std::string GetLocalPlayerName() const;
    std::string GetAvatarURL() const;
    /// A fresh code that proves the sign-in to the backend, or the reason why there is none.
    void GetGooglePlayAccessToken(const OnText& onCode, const OnText& onError);

    // The platform's screens

    void ShowLeaderboard(const std::string& leaderboardID) const;
    void ShowLeaderboards() const;
    void ShowAchievements() const;

    // Scores and achievements

    void SubmitScore(int score, const std::string& leaderboardID);
    /// `index` is into the build configuration's leaderboards.
    void SubmitScore(int score, int index);
    void UnlockAchievement(const std::string& identifier) const;
    /// `index` is into the build configuration's achievements.
    void UnlockAchievement(int index) const;

    /// Loads up to three parts of a leaderboard into `leaderboardScores`, each player once: the
    /// rows around the player, the top rows and the friends' top rows. 0 leaves a part out.
    void LoadLeaderboardScores(const std::string& leaderboardID, int amountTopScores,
                               int amountFriends, int amountPlayerCentered);
    const std::vector<GameEngineLeaderboardScore>& GetLeaderboardScores() const {
        return leaderboardScores;
    }

private:
    struct Events : Service {
        Event<> submitScoreFinished, leaderboardScoresChanged;
    };

    /// Counts the loads, so that the answers to an older one are dropped.
    int load_ = 0;
};

using GameEngineLeaderboardScore = GameEngineGameCenter::GameEngineLeaderboardScore;

}  // namespace dravelin
