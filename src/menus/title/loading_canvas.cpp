/*
 * Builds the loading screen as a canvas of its own, with a veil and a centred label, and returns
 * it switched off.
 */
#include "menus/title/loading_canvas.h"

#include "platform/canvas/canvas.h"
#include "ui/theme/theme.h"

namespace dravelin {

Node& BuildLoadingCanvas() {
    constexpr int kOverTheMenus = 10;
    const theme::Box screen = Canvas::Create("CanvasLoading", kOverTheMenus).GetNode();
    theme::AddVeil(screen);
    screen.Label("LOADING...", theme::Type::Title).Centered();
    screen.node().SetActive(false);
    return screen.node();
}

}  // namespace dravelin
