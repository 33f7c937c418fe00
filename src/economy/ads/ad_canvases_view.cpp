#include "economy/ads/ad_canvases.h"
#include "platform/canvas/canvas_group.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

void BuildRewardedCanvas(GameEngineRewardedCanvas& canvas) {
    const Box screen = canvas.GetNode();
    screen.node().Add<CanvasGroup>().confinesNavigation = true;
    AddVeil(screen);
    const auto window = screen.Column(kGap).Centered().Padded(Insets::All(kMargin));
    const auto card =
        window.Panel(Tone::Violet).Width(560).Column(kGap).Padded(Insets::All(kMargin));
    card.Art(picture::kVideo).Size(128, 128).Centered();
    card.Label("TEST VIDEO", Type::Title).Centered();
    card.Label("This stands in for a rewarded video while no advert can be played.", Type::Body);
    const auto buttons = card.Row();
    // The callbacks hold the canvas by reference. The buttons sit below the canvas's own node, so
    // they are destroyed along with it.
    buttons.Secondary(
        "CLOSE", [&canvas] { canvas.OnAbortClicked(); }, icon::kClose);
    buttons.Spacer();
    // Kept in the component because OnCreate gives this button the focus.
    canvas.buttonComplete = buttons.Primary(
        "WATCH TO THE END", [&canvas] { canvas.OnCompleteClicked(); }, icon::kPlay);
}

}  // namespace dravelin
