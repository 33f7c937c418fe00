/*
 * Builds two pieces for the season screens: a prize panel with a wrapping caption, and a picture
 * over rays.
 */
#include "data/screens/season_screen.h"

namespace dravelin {

using namespace theme;

Element<PanelPriceInfo> AddSeasonPrize(Box parent) {
    const auto panel = AddPanelPriceInfo(parent, "").Height(kButtonHeight);
    const Element<Text> caption = *panel->labelText;
    // This is a copy, so the change takes effect only through SetStyle.
    TextStyle style = caption->Style();
    style.wrap = true;
    caption.Width(156)->SetStyle(style);
    return panel;
}

Element<Image> AddSpotlit(Box parent, std::string_view art) {
    const Area stage = parent.Stack().Grow();
    stage.Art(picture::kRays);
    return {stage.node(), *stage.Art(art).Span({0.08f, 0.06f}, {0.92f, 0.94f})};
}

}  // namespace dravelin
