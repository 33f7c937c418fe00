#pragma once

#include <array>
#include <optional>

#include "protocol/wire_types.h"

namespace dravelin {

/// The network view on which the two games of a battle call each other's synchronisers.
inline constexpr int kBattleCallsView = 998;

/// What a battle's side tells the other as its own match ends, with `OnFinalScore`: its goals,
/// shots on goal, passes, completed passes and corners.
struct FinalScore {
    static constexpr int kMaxCount = 100000;
    std::array<int, 5> counts{};

    int Goals() const { return counts[0]; }
};

/// The call's arguments as both games and the server read them: exactly five integers from 0 to
/// `kMaxCount`, or none, when the call counts for nothing.
std::optional<FinalScore> ReadFinalScore(const Json& args);

}  // namespace dravelin
