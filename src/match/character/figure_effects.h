#pragma once

#include "data/definitions/figure_appearance.h"
#include "platform/particles/particle_emitter.h"

namespace dravelin {

// The effects of special characters, each on a new child of `parent` and emitting. `effect` must
// not be None. Particles stay behind in the world as the node moves.

/// The trail of one foot.
ParticleEmitter& InstantiateRunEffect(FigureEffect effect, Node& parent);
/// The trail of the ball. It begins with a burst whenever its node is activated.
ParticleEmitter& InstantiateKickEffect(FigureEffect effect, Node& parent);

}  // namespace dravelin
