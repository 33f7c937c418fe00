#pragma once

#include <string>

#include "platform/math/math.h"

namespace dravelin {

class Camera;

/// A striker running on the spot, lit on a stage of its own that only the answered camera sees,
/// for a card that shows it. `layer` keeps it apart from other stages of the same scene.
Camera& AddRunningFigure(std::string stageName, int layer, Vec3 eye);

}  // namespace dravelin
