#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/answer_queue.h"

namespace dravelin {

/// The social network's client. This machine has none, so it never becomes initialised; a platform
/// that has one installs a subclass, whose calls may throw.
class SocialNetwork : public Service {
public:
    /// Runs on a later frame whatever the outcome, which the queries then tell.
    using OnDone = std::function<void()>;

    virtual void Initialize(const Owner& owner, OnDone onDone) {
        Engine::Get<AnswerQueue>().Post(owner, std::move(onDone));
    }
    virtual bool IsInitialized() const { return false; }
    /// Tells the network that the game is being played.
    virtual void ActivateApp() {}

    virtual void LogIn(const Owner& owner, const std::vector<std::string>& /*readPermissions*/,
                       OnDone onDone) {
        Engine::Get<AnswerQueue>().Post(owner, std::move(onDone));
    }
    virtual bool IsLoggedIn() const { return false; }
    virtual void LogOut() {}
    /// Proves the login to the backend. Never log or show it.
    virtual std::string AccessToken() const { return {}; }

    /// The users' public pictures lie below it. It has no final slash.
    virtual std::string GraphAddress() const { return "https://social-network.invalid"; }
};

}  // namespace dravelin
