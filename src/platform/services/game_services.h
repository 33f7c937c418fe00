#pragma once

#include <functional>
#include <string>

#include "platform/services/answer_queue.h"

namespace dravelin {

/// The platform's game services. This machine has none, so nobody is ever signed in; a platform
/// that has them installs a subclass.
class GameServices : public Service {
public:
    virtual bool IsSignedIn() const { return false; }
    virtual std::string PlayerName() const { return {}; }
    virtual std::string PlayerPictureAddress() const { return {}; }

    /// Asks for a fresh code that proves the sign-in to the backend. An empty one is a failure.
    virtual void RequestServerAccessCode(const Owner& owner,
                                         std::function<void(const std::string& code)> onCode) {
        Engine::Get<AnswerQueue>().Post(owner, [onCode = std::move(onCode)] { onCode({}); });
    }
};

}  // namespace dravelin
