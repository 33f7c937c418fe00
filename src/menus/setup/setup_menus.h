#pragma once

namespace dravelin {

class Node;

/// The road from the hub to a match: quick game, game settings and preparation.
void AddSetupMenus(Node& canvas);

}  // namespace dravelin
