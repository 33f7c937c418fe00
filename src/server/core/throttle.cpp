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
    Check(limit, who, now);
    Add(limit, who, now);
}

void Throttle::Check(const AttemptLimit& limit, const std::string& who, UtcTime now) const {
    Require(Attempts(limit, who, now) < limit.attempts, BackendError::kTooManyAttempts, kMessage);
}

void Throttle::Add(const AttemptLimit& limit, const std::string& who, UtcTime now) {
    if (who.empty()) return;
    if (windows_.size() >= kMaxWindows) {
        std::erase_if(windows_, [now](const auto& entry) { return entry.second.end <= now; });
    }
    const auto key = std::pair<std::string, std::string>(limit.name, who);
    // When every window is still running, a new one is not kept rather than anybody refused.
    if (windows_.size() >= kMaxWindows && !windows_.contains(key)) return;
    Window& window = windows_[key];
    if (window.end <= now) window = {now + limit.period};
    ++window.attempts;
}

int Throttle::Attempts(const AttemptLimit& limit, const std::string& who, UtcTime now) const {
    if (who.empty()) return 0;
    const auto found = windows_.find({limit.name, who});
    return found == windows_.end() || found->second.end <= now ? 0 : found->second.attempts;
}

void Throttle::Forgive(const AttemptLimit& limit, const std::string& who) {
    windows_.erase({limit.name, who});
}

}  // namespace dravelin::server
