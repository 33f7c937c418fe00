#pragma once

namespace dravelin {

class Node;

/// The corner flags, and the dugouts and the players' tunnel on the near side.
void BuildTouchline(Node& stadium);

}  // namespace dravelin
