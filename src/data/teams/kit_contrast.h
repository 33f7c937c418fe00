#pragma once

#include "data/definitions/team_definition.h"

namespace dravelin {

/// From afar a shirt is the mean of its colours. Each channel runs from 0 to 255. The kit must have
/// its texture.
Vec3 ShirtFromAfar(const Material& kit);

bool KitsLookAlike(const Material& a, const Material& b);

/// `wanted`, unless it looks like the opponent's: then the team's first kit that does not, or else
/// the one that differs most.
MaterialRef ContrastingKit(const TeamDefinition& team, const MaterialRef& wanted,
                           const Material& opponent);

}  // namespace dravelin
