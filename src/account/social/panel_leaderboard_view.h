#pragma once

namespace dravelin {

class Node;
class PanelLeaderboard;

/// The list of the board over the player's own row, filling `parent`, with the panel's own rows.
PanelLeaderboard& BuildPanelLeaderboard(Node& parent);

}  // namespace dravelin
