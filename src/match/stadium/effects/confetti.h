#pragma once

#include <vector>

#include "platform/particles/particle_effect.h"

namespace dravelin {

class Node;

/// Tumbling scraps that fall some 14 units. The caller says where, and how many.
ParticleEffect MakeConfetti(std::vector<Color> colors);

/// Endless confetti over the middle of the pitch.
void RainOnWinners(Node& parent, Color teamColor);

/// Endless confetti over the whole picture.
void SprinkleScreen(Node& parent);

}  // namespace dravelin
