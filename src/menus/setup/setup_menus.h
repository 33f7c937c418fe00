#pragma once

namespace dravelin {

class Node;

/// The hub, and the road from there to a match: quick game, game settings and preparation.
void AddSetupMenus(Node& canvas);

}  // namespace dravelin
