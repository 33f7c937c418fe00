#pragma once

namespace dravelin {

class Node;

/// Adds the wheel of fortune and the more-games screen to the menu scene, and leads the title
/// screen's MORE GAMES button to the latter. Call it after the title screen was added.
void AddFortuneMenus(Node& canvas);

}  // namespace dravelin
