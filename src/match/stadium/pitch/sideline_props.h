#pragma once

namespace dravelin {

class Node;

/// The television cameras on their tripods and the photographers' kit behind the goal lines and
/// along the far touchline. A random few of them are there for each match.
void BuildSidelineProps(Node& stadium);

}  // namespace dravelin
