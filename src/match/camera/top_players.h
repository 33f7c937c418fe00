#pragma once

#include "platform/scene/node.h"

namespace dravelin {

class Game;
class Stick;

inline constexpr int kCardsPerTeam = 3;

/// The stage of the intro's last step, seen from straight above: a title, and three cards for each
/// team. Sets the match's `cameraTopPlayers`, `topPlayersTransform`, `cards` and `cardsTitle`.
void BuildTopPlayers(Game& game);

/// Puts the figure's portrait and name on the card.
void FillTopPlayerCard(Node& card, const Stick& figure);

}  // namespace dravelin
