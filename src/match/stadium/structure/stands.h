#pragma once

namespace dravelin {

class Node;

/// The empty bowl: two tiers, the boxes and the advertising ribbon between them, and the roof.
void BuildStands(Node& stadium);

}  // namespace dravelin
