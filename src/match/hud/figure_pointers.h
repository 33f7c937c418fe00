#pragma once

#include <array>

#include "platform/scene/component.h"

namespace dravelin {

class Game;
class Image;

/// For each human player, an arrow at the edge of the screen that points at his figure while the
/// figure is out of the picture, in the colour of its ring.
class FigurePointers : public Component {
public:
    static constexpr int kPlayers = 4;
    /// From the screen's edge to the arrow's middle, in canvas units.
    static constexpr float kInset = 40;
    /// Clear of the top bar and the pause button.
    static constexpr float kTopInset = 112;

    void OnLateFrame() override;

    Game* game = nullptr;
    /// Each pointing along its +x.
    std::array<Image*, kPlayers> pointers{};

private:
    /// The arrow's middle, or nothing while the figure shows.
    void Point(Image& pointer, int slot) const;
};

/// Hidden until they point.
FigurePointers& BuildFigurePointers(Node& hud, Game& game);

}  // namespace dravelin
