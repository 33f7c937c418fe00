#pragma once

#include <string>

#include "platform/scene/node.h"

namespace dravelin {

/// A huge sheet that ripples above the lawn. The texture of the node's own `Drawable` is its crest.
Node& BuildTeamFlag(std::string name, Vec3 place);

}  // namespace dravelin
