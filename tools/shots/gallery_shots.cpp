// The theme's widgets and dialogs.

#include "shots.h"
#include "support/gallery/gallery.h"

namespace dravelin {
namespace {

// The wait comes after `act`, so that what a tap or a press sets off has 0.6 seconds to play out
// before the picture. Without an action the page is taken as it opened.
Shot PageShot(
    const std::string& name, const std::string& page,
    std::function<void(GameDriver&)> act = [](GameDriver&) {}) {
    // Captures by copy, since the shot is taken only after these parameters are gone.
    return {"gallery-" + name, [=](GameDriver& game) {
                Gallery::Open(game, page);
                act(game);
                game.RunSeconds(0.6f);
                return game.Screenshot();
            }};
}

auto Tapping(std::string label) {
    return [label](GameDriver& game) { game.Tap(label); };
}

// Moving(GamepadButton::Down, 2) plugs in one pad and presses Down on it twice; with 0 steps it
// would only plug the pad in.
auto Moving(GamepadButton direction, int steps) {
    return [=](GameDriver& game) {
        const int gamepad = game.PlugGamepad();
        for (int step = 0; step < steps; ++step) game.Press(gamepad, direction);
    };
}

}  // namespace

Shots GalleryShots() {
    return {
        PageShot("hub", "Hub"),
        PageShot("focus", "Hub", Moving(GamepadButton::Right, 1)),
        PageShot("controls", "Controls", Moving(GamepadButton::Down, 2)),
        PageShot("lists", "Lists", Moving(GamepadButton::Down, 6)),
        PageShot("shelves", "Shelves", Moving(GamepadButton::Right, 5)),
        PageShot("art", "Art"),
        PageShot("dialog", "Hub", Tapping("TEAM EDITOR")),
        PageShot("long-dialog", "Hub", Tapping("HALL OF FAME")),
        PageShot("popup", "Hub", Tapping("SHOP")),
        PageShot("spinner", "Hub", Tapping("FREE COINS")),
    };
}

}  // namespace dravelin
