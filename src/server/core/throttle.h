#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "protocol/wire_types.h"

namespace dravelin::server {

struct AttemptLimit {
    /// Keeps the counts of different limits apart.
    const char* name;
    int attempts;
    std::chrono::seconds period;
    /// Its windows are the last to go when too many are running at once, as those of failed
    /// passwords: forgetting one of them would give a guesser its tries back.
    bool isKeptLongest = false;
};

/// Counts attempts in memory, so that those count too whose request is refused and undone. The
/// memory is bounded: once too many windows are running, the ones that matter least are let go,
/// so that every new attempt is still counted and nobody is refused for the others' sake.
class Throttle {
public:
    explicit Throttle(std::size_t maxWindows = kMaxWindows) : maxWindows_(maxWindows) {}

    /// Refuses the request once `who` has used up the limit, and else counts it. An empty `who`
    /// has none.
    void Count(const AttemptLimit& limit, const std::string& who, UtcTime now);
    /// Refuses the request once `who` has used up the limit, and counts nothing.
    void Check(const AttemptLimit& limit, const std::string& who, UtcTime now) const;
    /// Counts one attempt, and refuses nothing.
    void Add(const AttemptLimit& limit, const std::string& who, UtcTime now);
    /// Those counted in the current period.
    int Attempts(const AttemptLimit& limit, const std::string& who, UtcTime now) const;
    void Forgive(const AttemptLimit& limit, const std::string& who);

    static constexpr std::size_t kMaxWindows = 50'000;

private:
    struct Window {
        UtcTime end;
        int attempts = 0;
        bool isKeptLongest = false;
        /// When it began, in windows begun before it.
        std::uint64_t order = 0;
    };
    using Windows = std::map<std::pair<std::string, std::string>, Window>;

    void MakeRoom(UtcTime now);

    std::size_t maxWindows_;
    Windows windows_;
    std::uint64_t begun_ = 0;
};

}  // namespace dravelin::server
