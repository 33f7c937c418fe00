#include "platform/canvas/graphics/rounded_box.h"
#include "platform/canvas/layout/layout_element.h"
#include "ui/scroll/scroll_indicators.h"

namespace dravelin {

void BuildPageDot(Node& node) {
    constexpr float kDiameter = 12;
    node.Add<RoundedBox>(BoxStyle{.fill = kWhite, .radius = kDiameter / 2}).catchesPointer = false;
    node.Add<LayoutElement>().SetFixed(Vec2(kDiameter));
}

}  // namespace dravelin
