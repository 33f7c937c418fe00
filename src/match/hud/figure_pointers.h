#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "match/hud/hud_stack.h"
#include "match/rules/match_types.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dravelin {

class Camera;
class Game;
class Image;
class Stick;
class UiRect;

/// For each human player, an arrow that points at his figure while it cannot be seen well: once
/// half of its ring or of its body has been beyond the picture, at its very edge, or under the top
/// bar, a button, a banner or a touch control for a moment. Once it points, it stays until most of
/// the figure is in sight again, so that it never blinks. It stands at the edge of the screen
/// nearest the figure, or beside the element that hides it, always clear of everything the display
/// draws, touch controls faded for the moment included, and of the figure itself, and where it can,
/// with nothing of the display between it and the figure; in the colour of the figure's ring.
class FigurePointers : public Component {
public:
    /// Once the display and the touch controls have taken their places for the frame.
    static constexpr int kOrder = HudStack::kOrder + 1;
    static constexpr int kPlayers = 4;
    /// From the screen's edge to the arrow's middle, in canvas units.
    static constexpr float kInset = 40;
    /// From whatever the display draws to the arrow's middle, in canvas units.
    static constexpr float kClearance = 40;

    /// Where the arrow's middle goes, in pixels: on `edge` and outside every one of `blocked`, as
    /// near as it can be to where `edge` comes closest to `figure`, and where it can be, so that
    /// its way to `figure` crosses none of `inTheWay` but one that `figure` is in.
    static Vec2 Place(Vec2 figure, const Rect& edge, std::span<const Rect> blocked,
                      std::span<const Rect> inTheWay = {});

    void OnLateFrame() override;

    Game* game = nullptr;
    /// Each pointing along its +x.
    std::array<Image*, kPlayers> pointers{};
    /// What the display draws over play. Each counts while it is active and not faded out.
    std::vector<const UiRect*> keepClearOf;

private:
    /// What hides the picture now, in pixels, grown by `grow` on every side; `evenFaded` adds what
    /// is shown but faded out for the moment.
    std::vector<Rect> Covered(float grow, bool evenFaded = false) const;
    void Point(Image& pointer, int slot, const Camera* camera);
    struct Hidden {
        /// Where to point, in pixels.
        Vec2 aim;
        /// Around all of the figure's ring and body, up to the top of its head, that lies before
        /// the camera, in pixels.
        std::optional<Rect> extent;
    };
    /// While less than `enough` of the figure's ring or of its body is in sight.
    std::optional<Hidden> HiddenPart(const Stick& figure, const Camera& camera, float enough) const;

    /// By player, the figure that his arrow points at now.
    std::array<int, kPlayers> pointedAt_{kNobody, kNobody, kNobody, kNobody};
    /// By player, the figure that has been hard to see, and for how many seconds.
    std::array<int, kPlayers> hiddenAt_{kNobody, kNobody, kNobody, kNobody};
    std::array<float, kPlayers> hiddenFor_{};
};

/// Hidden until they point. Call once everything they keep clear of has been built.
FigurePointers& BuildFigurePointers(Node& hud, Game& game);

}  // namespace dravelin
