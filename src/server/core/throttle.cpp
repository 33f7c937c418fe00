#include "server/core/throttle.h"

#include "server/core/refusal.h"

namespace dravelin::server {
namespace {

constexpr std::size_t kMaxWindows = 50'000;
constexpr std::string_view kMessage = "Too many attempts. Please try again later";

}  // namespace

void Throttle::Count(const AttemptLimit& limit, const std::string& who, UtcTime now) {
    if (who.empty()) return;
    if (windows_.size() >= kMaxWindows) {
        std::erase_if(windows_, [now](const auto& entry) { return entry.second.end <= now; });
        Require(windows_.size() < kMaxWindows, BackendError::kTooManyAttempts, kMessage);
    }
    Window& window = windows_[{limit.name, who}];
    if (window.end <= now) window = {now + limit.period};
    Require(window.attempts < limit.attempts, BackendError::kTooManyAttempts, kMessage);
    ++window.attempts;
}

void Throttle::Forgive(const AttemptLimit& limit, const std::string& who) {
    windows_.erase({limit.name, who});
}

}  // namespace dravelin::server
