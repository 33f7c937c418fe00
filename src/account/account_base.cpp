/*
 * Builds up the account's parts in a fixed order, checks the login on a repeating timer and on
 * every resume, and passes title data and login results on to listeners.
 */
#include "account/account_base.h"

namespace dravelin {

void GameEnginePlayerAccount::OnCreate() {
    constexpr float kLoginCheckSeconds = 1;

    // Create calls PlayerAccount::Instance() through Reset, so the singleton must already be
    // reachable here.
    userProfile = PlayerAccountProfile::Create(/*isLocalUser=*/true);
    InitializeAvatarCache();
    InitializeTitleData();
    InitializeCurrency();
    CreateStores();
    InitializeFacebook();
    InitializeEvents();
    InitializeLeaderboard();
    Every(
        0, kLoginCheckSeconds, [this] { LoginCheck(); }, TimeBase::Unscaled);
}

void GameEnginePlayerAccount::OnApplicationPause(bool paused) {
    if (!paused) LoginCheck();
}

void GameEnginePlayerAccount::OnTitleDataReceived() {
    titleData.OnTitleDataReceived();
    onTitleDataReceived().Raise();
}

void GameEnginePlayerAccount::OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result) {
    onPlayerLogin().Raise();
    onPlayerLoginWithResult().Raise(result);
}

}  // namespace dravelin
