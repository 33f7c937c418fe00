#include "ui/scroll/scroll_indicators.h"
#include "ui/theme/box.h"

namespace dravelin {

void BuildPageDot(Node& node) {
    auto& dash =
        node.Add<RoundedBox>(BoxStyle{.fill = kWhite, .radius = 2, .slant = 2 * theme::kSlant});
    dash.catchesPointer = false;
    // Many pages make their dots narrower.
    node.Add<LayoutElement>().SetWish(kHorizontal, {0, 24, 0}).SetFixed(kVertical, 8);
}

}  // namespace dravelin
