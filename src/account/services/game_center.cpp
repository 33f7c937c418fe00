#include "account/services/game_center.h"

#include <algorithm>

#include "framework/core/game_engine.h"
#include "platform/formats/log.h"
#include "platform/services/game_services.h"

namespace dravelin {
namespace {

GameServices& Platform() { return Engine::Get<GameServices>(); }

/// The id at `index`, or empty when there is none.
std::string IdentifierAt(const std::vector<std::string>& identifiers, int index) {
    if (index < 0 || index >= std::ssize(identifiers)) return {};
    return identifiers[static_cast<std::size_t>(index)];
}

}  // namespace

void GameEngineGameCenter::OnCreate() { Platform().Activate(); }

// The player

void GameEngineGameCenter::Authenticate(std::function<void()> success, OnText failed) {
    LogInfo("GameEngineGameCenter: Login to google play...");
    Platform().SignIn(*this, [success = std::move(success), failed = std::move(failed)](bool in) {
        if (in) {
            LogInfo("GameEngineGameCenter: Login to google play success...");
            if (success) success();
        } else {
            LogInfo("GameEngineGameCenter: Login to google play failed...");
            if (failed) failed("Google Play login cancelled");
        }
    });
}

bool GameEngineGameCenter::IsAuthenticated() const { return Platform().IsSignedIn(); }

bool GameEngineGameCenter::IsAvailable() const { return Platform().IsAvailable(); }

std::string GameEngineGameCenter::GetLocalPlayerName() const {
    return IsAuthenticated() ? Platform().PlayerName() : "";
}

std::string GameEngineGameCenter::GetAvatarURL() const {
    return IsAuthenticated() ? Platform().PlayerPictureAddress() : "";
}

void GameEngineGameCenter::GetGooglePlayAccessToken(const OnText& onCode, const OnText& onError) {
    if (!IsAuthenticated()) return onError("GooglePlayAccessToken: Not singed in");
    Platform().RequestServerAccessCode(*this, [=](const std::string& code) {
        code.empty() ? onError("GooglePlayAccessToken: Failed to get token") : onCode(code);
    });
}

// The platform's screens

void GameEngineGameCenter::ShowLeaderboard(const std::string& leaderboardID) const {
    if (IsAuthenticated()) Platform().ShowLeaderboard(leaderboardID);
}

void GameEngineGameCenter::ShowLeaderboards() const {
    if (IsAuthenticated()) Platform().ShowAllLeaderboards();
}

void GameEngineGameCenter::ShowAchievements() const {
    if (IsAuthenticated()) Platform().ShowAchievements();
}

// Scores and achievements

void GameEngineGameCenter::SubmitScore(int score, const std::string& leaderboardID) {
    if (!IsAuthenticated()) return;
    Platform().ReportScore(*this, score, leaderboardID,
                           [](bool) { OnSubmitScoreFinished().Raise(); });
}

void GameEngineGameCenter::SubmitScore(int score, int index) {
    const std::string id =
        IdentifierAt(GameEngine::RequireBuildConfiguration().leaderboards, index);
    if (id.empty()) {
        return LogWarning("GameEngineGameCenter: Can't submit to leaderboard index {}, not set",
                          index);
    }
    SubmitScore(score, id);
}

void GameEngineGameCenter::UnlockAchievement(const std::string& identifier) const {
    constexpr double kComplete = 100;
    if (IsAuthenticated()) Platform().ReportProgress(identifier, kComplete);
}

void GameEngineGameCenter::UnlockAchievement(int index) const {
    const std::string id =
        IdentifierAt(GameEngine::RequireBuildConfiguration().achievements, index);
    if (id.empty()) {
        return LogWarning("GameEngineGameCenter: Can't unlock achievement index {}, not set",
                          index);
    }
    UnlockAchievement(id);
}

void GameEngineGameCenter::LoadLeaderboardScores(const std::string& leaderboardID,
                                                 int amountTopScores, int amountFriends,
                                                 int amountPlayerCentered) {
    LogInfo("### LoadLeaderboardScores : {}", leaderboardID);
    leaderboardScores.clear();
    _leaderboardID = leaderboardID;
    _amountTopScores = amountTopScores;
    _amountFriends = amountFriends;
    _amountPlayerCentered = amountPlayerCentered;
    const int load = ++load_;

    const auto onUsers = [this, load](const std::vector<GameServices::Profile>& profiles) {
        if (load != load_) return;
        for (const GameServices::Profile& profile : profiles) {
            const auto entry = std::ranges::find(leaderboardScores, profile.userID,
                                                 &GameEngineLeaderboardScore::userID);
            if (entry != leaderboardScores.end()) entry->userName = profile.userName;
            LogInfo("### OnUsersLoaded : {} => {}", profile.userID, profile.userName);
        }
        OnLeaderboardScoresChanged().Raise();
    };
    // Several answers fill one list: a player in two of them keeps the row that came first.
    const auto onScores = [this, load, onUsers](const std::vector<GameServices::Score>& scores) {
        if (load != load_) return;
        if (!scores.empty()) {
            std::vector<std::string> added;
            for (const GameServices::Score& score : scores) {
                if (std::ranges::find(leaderboardScores, score.userID,
                                      &GameEngineLeaderboardScore::userID) ==
                    leaderboardScores.end()) {
                    leaderboardScores.emplace_back(score.rank, score.userID, score.value);
                    added.push_back(score.userID);
                }
                LogInfo("### OnLeaderboardScoresLoaded : {}. {} = {}", score.rank, score.userID,
                        score.value);
            }
            std::ranges::stable_sort(leaderboardScores, {}, &GameEngineLeaderboardScore::rank);
            Platform().LoadProfiles(*this, added, onUsers);
        }
        OnLeaderboardScoresChanged().Raise();
    };

    using C = GameServices::Collection;
    using S = GameServices::Start;
    if (amountPlayerCentered > 0) {
        Platform().LoadScores(*this, leaderboardID, C::Public, S::PlayerCentered,
                              amountPlayerCentered, onScores);
    }
    if (amountTopScores > 0) {
        Platform().LoadScores(*this, leaderboardID, C::Public, S::TopScores, amountTopScores,
                              onScores);
    }
    if (amountFriends > 0) {
        Platform().LoadScores(*this, leaderboardID, C::Social, S::TopScores, amountFriends,
                              onScores);
    }
}

}  // namespace dravelin
