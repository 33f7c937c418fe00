#pragma once

#include <string_view>

#include "content/sound/signal.h"

namespace dravelin::sound {

/// Makes the sound of a recipe, as docs/content.md describes it. `instruments` is a JSON object of
/// the layers that every recipe may use; `name` seeds the random draws, so the same arguments give
/// the same samples. Throws `std::exception` with the reason for a broken recipe.
Signal Synthesise(std::string_view name, std::string_view recipe,
                  std::string_view instruments = "{}");

}  // namespace dravelin::sound
