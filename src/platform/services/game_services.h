#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/answer_queue.h"

namespace dravelin {

/// The platform's game services. This machine has none, so nobody is ever signed in and every
/// request ends without a result; a platform that has them installs a subclass.
class GameServices : public Service {
public:
    using OnDone = std::function<void(bool succeeded)>;

    enum class Collection { Public, Social };
    enum class Start { TopScores, PlayerCentered };

    struct Score {
        int rank = 0;
        std::string userID;
        int value = 0;
    };
    struct Profile {
        std::string userID;
        std::string userName;
    };
    using OnScores = std::function<void(const std::vector<Score>&)>;
    using OnProfiles = std::function<void(const std::vector<Profile>&)>;

    /// Starts the services' layer, once the game runs.
    virtual void Activate() {}

    /// Whether the platform has game services at all, so that the game offers to sign in.
    virtual bool IsAvailable() const { return false; }
    virtual bool IsSignedIn() const { return false; }
    virtual std::string PlayerName() const { return {}; }
    virtual std::string PlayerPictureAddress() const { return {}; }

    /// Shows the platform's sign-in. `onDone` hears whether a player is signed in afterwards.
    virtual void SignIn(const Owner& owner, OnDone onDone) {
        Engine::Get<AnswerQueue>().Post(owner, [onDone = std::move(onDone)] { onDone(false); });
    }

    /// Asks for a fresh code that proves the sign-in to the backend. An empty one is a failure.
    virtual void RequestServerAccessCode(const Owner& owner,
                                         std::function<void(const std::string& code)> onCode) {
        Engine::Get<AnswerQueue>().Post(owner, [onCode = std::move(onCode)] { onCode({}); });
    }

    // The platform's own screens

    virtual void ShowLeaderboard(const std::string& /*leaderboardID*/) {}
    virtual void ShowAllLeaderboards() {}
    virtual void ShowAchievements() {}

    // Scores and achievements

    virtual void ReportScore(const Owner& owner, int /*score*/,
                             const std::string& /*leaderboardID*/, OnDone onDone) {
        Engine::Get<AnswerQueue>().Post(owner, [onDone = std::move(onDone)] { onDone(false); });
    }
    /// `percent` 100 unlocks it. Nobody hears the outcome.
    virtual void ReportProgress(const std::string& /*achievementID*/, double /*percent*/) {}
    /// Over all time. The answer may be empty.
    virtual void LoadScores(const Owner& owner, const std::string& /*leaderboardID*/, Collection,
                            Start, int /*rows*/, OnScores onScores) {
        Engine::Get<AnswerQueue>().Post(owner, [onScores = std::move(onScores)] { onScores({}); });
    }
    virtual void LoadProfiles(const Owner& owner, const std::vector<std::string>& /*userIDs*/,
                              OnProfiles onProfiles) {
        Engine::Get<AnswerQueue>().Post(owner,
                                        [onProfiles = std::move(onProfiles)] { onProfiles({}); });
    }
};

}  // namespace dravelin
