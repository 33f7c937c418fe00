#pragma once

namespace dravelin {

/// Where the player is between matches.
inline constexpr const char* kMenuScene = "Menu";

/// Builds every screen and popup, all closed. The title screen opens on the first frame.
void BuildMenuScene();

}  // namespace dravelin
