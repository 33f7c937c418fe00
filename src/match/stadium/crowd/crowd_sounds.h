#pragma once

namespace dravelin {

class Game;
class Node;

/// Gives the match its whistles, crowd sounds and music, and starts the murmur of the stands.
void BuildStadiumSounds(Game& game, Node& stadium);

}  // namespace dravelin
