#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace dravelin {

class Node;

/// The texts of all active nodes, in the scene's order.
std::vector<std::string> ActiveTexts();

/// The active canvas nodes with that name or exactly that text.
std::vector<Node*> FindLabelled(std::string_view label);

/// Where a finger would press the node: nothing while it is off the screen, covered or disabled.
std::optional<Vec2> TapPoint(const Node& node);

}  // namespace dravelin
