/*
 * Decides when to ask for a rating, and runs the platform's review as a task that waits from frame
 * to frame. AskToRateApp is the guarded way in, while ShowRateBoxNative starts the flow without
 * looking at the stored flag. A flow has two phases, request and launch, each marked by its own
 * field, and a second flow gives up while either is set.
 */
#include "account/services/services.h"

#include <memory>

#include "framework/storage/storage.h"
#include "platform/system/clock.h"

namespace dravelin {

void GameEngineServices::AskToRateApp() {
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    if (storage.plist.getBool(kRateDoneVersionKey, false)) return;
    const UtcTime now = Engine::Get<Clock>().UtcNow();
    // A version installed 23 hours ago returns here with the flag still unset, so a later call can
    // ask.
    if (now - storage.installVersionDateUTC < kWaitBeforeAsking) return;
    storage.plist.setBool(kRateDoneVersionKey, true);
    storage.Save();
    ShowRateBoxNative([](bool) {});
}

void GameEngineServices::ResetAskToRate() {
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    storage.plist.Remove(kRateDoneVersionKey);
    storage.Save();
}

void GameEngineServices::ShowRateBoxNative(std::function<void(bool)> onDone) {
    Start(RateBox(std::move(onDone)));
}

Task GameEngineServices::RateBox(std::function<void(bool)> onDone) {
    if (requestingReviewInfo || playReviewInfo) co_return;
    requestingReviewInfo = true;
    if (!reviewManager) reviewManager = &Engine::Get<ReviewPrompt>();

    // The answers land in these; the task looks once a frame.
    auto info = std::make_shared<std::optional<std::optional<ReviewPrompt::Info>>>();
    // The outer optional tells whether an answer has come, the inner one whether it holds a flow.
    // An empty answer therefore still ends the wait below.
    reviewManager->RequestReviewFlow(*this, [info](const auto& answer) { *info = answer; });
    while (!info->has_value()) co_await NextFrame();
    requestingReviewInfo = false;
    if (!info->value()) {
        if (onDone) onDone(false);
        co_return;
    }

    playReviewInfo = info->value();
    auto launched = std::make_shared<std::optional<bool>>();
    reviewManager->LaunchReviewFlow(*this, *playReviewInfo,
                                    [launched](bool ok) { *launched = ok; });
    while (!launched->has_value()) co_await NextFrame();
    // Cleared before the callback, so that onDone can start another flow.
    playReviewInfo.reset();
    if (onDone) onDone(launched->value());
}

}  // namespace dravelin
