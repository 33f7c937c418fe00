#pragma once

namespace dravelin {

class Node;

/// Paints the lines, circles and spots on the lawn.
void BuildMarkings(Node& stadium);

}  // namespace dravelin
