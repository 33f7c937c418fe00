#include "server/core/throttle.h"

#include <algorithm>
#include <vector>

#include "server/core/refusal.h"

namespace dravelin::server {
namespace {

constexpr std::string_view kMessage = "Too many attempts. Please try again later";
/// Of the table, let go at once when it is full, so that the search for them is rare.
constexpr std::size_t kShareLetGo = 16;

}  // namespace

void Throttle::Count(const AttemptLimit& limit, const std::string& who, UtcTime now) {
    if (who.empty()) return;
    Check(limit, who, now);
    Add(limit, who, now);
}

void Throttle::Check(const AttemptLimit& limit, const std::string& who, UtcTime now) const {
    Require(Attempts(limit, who, now) < limit.attempts, BackendError::kTooManyAttempts, kMessage);
}

void Throttle::Add(const AttemptLimit& limit, const std::string& who, UtcTime now) {
    if (who.empty()) return;
    auto key = std::pair<std::string, std::string>(limit.name, who);
    if (windows_.size() >= maxWindows_ && !windows_.contains(key)) MakeRoom(now);
    Window& window = windows_[std::move(key)];
    if (window.end <= now) window = {.end = now + limit.period, .order = ++begun_};
    window.isKeptLongest = window.isKeptLongest || limit.isKeptLongest;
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

// Ended windows go first; when that is not enough, a share of the running ones, those of limits
// kept longest last, and of the rest those with the fewest attempts and then the oldest.
void Throttle::MakeRoom(UtcTime now) {
    std::erase_if(windows_, [now](const auto& entry) { return entry.second.end <= now; });
    if (windows_.size() < maxWindows_) return;
    std::vector<Windows::iterator> running;
    running.reserve(windows_.size());
    for (auto it = windows_.begin(); it != windows_.end(); ++it) running.push_back(it);
    const auto mattersLess = [](Windows::iterator a, Windows::iterator b) {
        const Window &x = a->second, &y = b->second;
        return std::tie(x.isKeptLongest, x.attempts, x.order) <
               std::tie(y.isKeptLongest, y.attempts, y.order);
    };
    const std::size_t count = std::max<std::size_t>(1, maxWindows_ / kShareLetGo);
    std::nth_element(running.begin(), running.begin() + static_cast<std::ptrdiff_t>(count - 1),
                     running.end(), mattersLess);
    for (std::size_t i = 0; i < count; ++i) windows_.erase(running[i]);
}

}  // namespace dravelin::server
