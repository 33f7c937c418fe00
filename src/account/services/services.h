#pragma once

#include <functional>
#include <optional>

#include "account/services/review_prompt.h"
#include "framework/core/singleton.h"

namespace dravelin {

/// The rating prompt, offered once for each version of the game, a day after it was installed.
class GameEngineServices : public GameEngineSingleton<GameEngineServices> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineServices"};
    static constexpr std::string_view kRateDoneVersionKey = "RateDoneVersion";
    /// A version is played this long before its players are asked.
    static constexpr std::chrono::hours kWaitBeforeAsking{24};

    ReviewPrompt* reviewManager = nullptr;
    /// Held while a review flow is launched.
    std::optional<ReviewPrompt::Info> playReviewInfo;
    bool requestingReviewInfo = false;

    /// Marks the version as asked, and saves, before the prompt shows.
    void AskToRateApp();
    /// Forgets that the player was asked, and saves.
    void ResetAskToRate();
    /// Runs the platform's review over some frames. `onDone` hears whether the flow was launched;
    /// it is not called when a flow is under way already.
    void ShowRateBoxNative(std::function<void(bool)> onDone);

private:
    Task RateBox(std::function<void(bool)> onDone);
};

}  // namespace dravelin
