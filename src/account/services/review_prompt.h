#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/answer_queue.h"

namespace dravelin {

/// The platform's in-app review. The platform alone decides whether a review card shows, and the
/// game learns nothing of the rating. This machine has none, so no flow can be had; a platform
/// that has one installs a subclass.
class ReviewPrompt : public Service {
public:
    /// What a review flow needs to be launched.
    struct Info {
        std::string flow;
    };
    using OnInfo = std::function<void(const std::optional<Info>&)>;
    /// True when the flow was launched without an error.
    using OnLaunched = std::function<void(bool)>;

    virtual void RequestReviewFlow(const Owner& owner, OnInfo onInfo) {
        Engine::Get<AnswerQueue>().Post(owner, [onInfo = std::move(onInfo)] { onInfo({}); });
    }
    virtual void LaunchReviewFlow(const Owner& owner, const Info& /*info*/, OnLaunched onDone) {
        Engine::Get<AnswerQueue>().Post(owner, [onDone = std::move(onDone)] { onDone(false); });
    }
};

}  // namespace dravelin
