#pragma once

#include <array>

#include "platform/scene/node.h"

namespace dravelin {

class Game;
class Stick;

inline constexpr int kCardsPerTeam = 3;

/// The stage of the intro's last step, seen from straight above: a title, and three cards for each
/// team. Sets the match's `cameraTopPlayers`, `topPlayersTransform`, `cards` and `cardsTitle`.
void BuildTopPlayers(Game& game);

/// Where each of the six cards (the home side's three, then the away side's) stands across the
/// stage, for so many cards shown on each side. The home side's stand to the left of the away
/// side's, its first card the nearest to them, and the shown ones make a row centred under the
/// title.
std::array<float, 2 * kCardsPerTeam> TopPlayerCardsAcross(int home, int away);

/// Puts the figure's portrait and name on the card.
void FillTopPlayerCard(Node& card, const Stick& figure);

}  // namespace dravelin
