/*
 * Creates the splash canvas and puts on its root node the SplashScreen that loads the menus, with
 * its hints, ball and labels. The scene to load is left at the component's default.
 */
#include "menus/title/splash_screen.h"
#include "platform/canvas/canvas.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

void BuildSplashScene() {
    const Box screen = Canvas::Create("CanvasSplash", 0).GetNode();
    AddBackdrop(screen.node());
    AddVeil(screen);
    SplashScreen& splash = screen.node().Add<SplashScreen>();
    splash.hints = {
        "HOLD SPRINT TO OUTRUN A DEFENDER",
        "A SHOT FROM THE EDGE OF THE BOX BEATS MOST KEEPERS",
        "PASS BEFORE THE TACKLE COMES",
        "WIN A SEASON TO LIFT ITS TROPHY",
        "SLIDE FROM THE SIDE, NEVER FROM BEHIND",
    };
    const auto column = screen.Column().Centered();
    column.Label("DRAVELIN FOOTBALL", Type::Hero).Centered();
    splash.imageLoading = column.Icon(picture::kBall, 64);
    splash.labelLoading = column.Label("LOADING...", Type::Title).Centered();
    // The hints must be filled before this, as front() needs an entry. ShowAnotherHint reads this
    // label to learn which hint is showing.
    splash.labelHints = column.Label(splash.hints.front(), Type::Lead).Centered();
}

}  // namespace dravelin
