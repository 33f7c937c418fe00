#pragma once

namespace dravelin {

class Node;

/// Four masts at the corners, and lamps along the edge of the roof.
void BuildFloodlights(Node& stadium);

}  // namespace dravelin
