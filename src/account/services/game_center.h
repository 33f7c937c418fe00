#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"

namespace dravelin {

/// The game's way to the platform's `GameServices`.
class GameEngineGameCenter : public GameEngineSingleton<GameEngineGameCenter> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineGameCenter"};

    using OnText = std::function<void(const std::string&)>;

    bool IsAuthenticated() const;
    /// Both are empty while nobody is signed in.
    std::string GetLocalPlayerName() const;
    std::string GetAvatarURL() const;
    /// A fresh code that proves the sign-in to the backend, or the reason why there is none.
    void GetGooglePlayAccessToken(OnText onCode, OnText onError);

    /// `index` is into the build configuration's achievements.
    void UnlockAchievement(int index);
    void UnlockAchievement(const std::string& /*identifier*/) {}
};

}  // namespace dravelin
