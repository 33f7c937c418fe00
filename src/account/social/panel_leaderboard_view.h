#pragma once

#include <string>

#include "ui/theme/theme.h"

namespace dravelin {

class LeaderboardEntry;
class Node;
class PanelLeaderboard;

/// What the rows of a board count.
enum class LeaderboardAmount { Coins, Goals };

/// Place, picture, flag, name, rank and amount on a plate that opens the player's profile.
LeaderboardEntry& BuildLeaderboardRow(theme::Box parent, theme::Tone tone, std::string name,
                                      float height, LeaderboardAmount amount);

/// The list of the board over the player's own row, filling `parent`, with the panel's own rows.
PanelLeaderboard& BuildPanelLeaderboard(Node& parent);

}  // namespace dravelin
