#pragma once

#include <vector>

#include "platform/render/drawables/drawable.h"

namespace dravelin {

/// The sun, the sky and the node "Clouds".
void BuildSky(Node& stadium);

/// The forecourt, a park and the city beyond. Answers what it has built.
std::vector<Handle<Drawable>> BuildCity(Node& stadium);

}  // namespace dravelin
