#pragma once

#include <vector>

namespace dravelin {

/// One cycle of a league: `table[round][team]` is the index of that team's opponent, or `kBye`.
using RoundTable = std::vector<std::vector<int>>;

inline constexpr int kBye = -1;

/// Pairs every two teams once: in `teamCount - 1` rounds, or for an odd count in `teamCount` rounds
/// with one bye each. Stored seasons go on with this very order.
RoundTable MakeRoundTable(int teamCount);

}  // namespace dravelin
