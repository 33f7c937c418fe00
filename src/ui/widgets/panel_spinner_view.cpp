/*
 * Builds the busy panel: a veil over the stretched node, then a centred plate whose icon and label
 * are handed to the spinner component.
 */
#include "ui/theme/theme.h"
#include "ui/widgets/panel_spinner.h"

namespace dravelin {

void BuildPanelSpinner(Node& node) {
    UiRect::Of(node).Stretch();
    auto& spinner = node.Add<GameEnginePanelSpinner>();
    theme::AddVeil(node);

    const auto plate = theme::Box(node).Column().Centered().Panel().Width(400);
    plate.Padded(Insets::All(theme::kMargin));
    spinner.image = plate.Icon(theme::picture::kBusy, 88);
    spinner.labelText = plate.Label("PLEASE WAIT...", theme::Type::Lead).Centered();
}

}  // namespace dravelin
