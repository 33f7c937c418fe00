#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/rounded_box.h"
#include "platform/canvas/text/text.h"
#include "ui/widgets/panel_spinner.h"

namespace dravelin {

void BuildPanelSpinner(Node& node) {
    UiRect::Of(node).Stretch();
    node.Add<Image>(Color::Hex(0x0A1430, 0.8f));
    auto& spinner = node.Add<GameEnginePanelSpinner>();

    const BoxStyle ring{
        .fill = kClear, .radius = 32, .borderWidth = 6, .borderColor = Color::Hex(0x2C4382)};
    spinner.image = AddWidget<RoundedBox>(node, "Image", ring);
    spinner.image->GetRect().Pin(Align::Center, {64, 64}, {0, 32});
    const BoxStyle dot{.fill = Color::Hex(0xB8F135), .radius = 8};
    AddWidget<RoundedBox>(spinner.image->GetNode(), "Dot", dot)
        .GetRect()
        .Pin(Align::Top, {16, 16}, {0, 5});

    const TextStyle style{.face = FontFace::BoldItalic, .size = 28, .wrap = true, .minSize = 15};
    spinner.labelText = AddWidget<Text>(node, "Label", "PLEASE WAIT...", style);
    spinner.labelText->GetRect().Pin(Align::Center, {720, 72}, {0, -48});
}

}  // namespace dravelin
