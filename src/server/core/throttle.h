#pragma once

#include <chrono>
#include <map>
#include <string>

#include "protocol/wire_types.h"

namespace dravelin::server {

struct AttemptLimit {
    /// Keeps the counts of different limits apart.
    const char* name;
    int attempts;
    std::chrono::seconds period;
};

/// Counts attempts in memory, so that those count too whose request is refused and undone.
class Throttle {
public:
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

private:
    struct Window {
        UtcTime end;
        int attempts = 0;
    };

    std::map<std::pair<std::string, std::string>, Window> windows_;
};

}  // namespace dravelin::server
