#pragma once

namespace dravelin {

/// Where every match is played.
inline constexpr const char* kStadiumScene = "Level_Stadium1";

/// Builds the match that the game profile describes; without one, a quick game of two great rivals.
/// `smallPitch` is the five-a-side variant.
void BuildStadiumScene(bool smallPitch = false);

}  // namespace dravelin
