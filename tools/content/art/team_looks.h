#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "content/art/stencils.h"

namespace dravelin::art {

/// The values for the stencil "kit" of a team's home, away, dark, light, retro and yellow kit.
/// Whichever its record leaves out is made up from the team's colours.
std::array<Values, 6> KitsOf(const nlohmann::json& team);

/// The values for a club's crest, or a nation's, with the name of the "stencil" among them.
Values CrestOf(const nlohmann::json& team);

}  // namespace dravelin::art
