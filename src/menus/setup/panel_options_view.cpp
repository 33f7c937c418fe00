/*
 * Builds the options panel as a column of three captioned groups and connects its buttons to the
 * `PanelOptions` component on the column's node. A button's place in its array is also the value
 * it sends on a click, which is what the component relies on to mark the chosen one. The component
 * fills in the energy group's state later.
 */
#include "menus/setup/panel_options.h"
#include "platform/formats/unicode.h"

namespace dravelin {

using namespace theme;

namespace {

Area AddGroup(Box parent, std::string caption, std::string_view art, Handle<Node>& group) {
    const Area column = parent.Column(4).Named(caption);
    // The handle covers the caption as well as the controls, so hiding the group leaves no heading
    // behind. The caller gets only the row for its controls.
    group = column;
    const Area head = column.Row(6).Height(24);
    head.Icon(art, 20).Tinted(kQuiet);
    // The caption is moved from here, so this has to be its last use.
    head.Label(std::move(caption), Type::Caption).Grow();
    return column.Row(kSmallGap).Height(kTouchSize);
}

Element<ChoiceButton> AddOption(Box row, std::string caption, Action action) {
    // Each option grows, so the options of a group fill its row.
    return row.Choice(std::move(caption), std::move(action)).Padded({}).Grow();
}

}  // namespace

Element<PanelOptions> AddPanelOptions(Box parent) {
    const Area column = parent.Column().Named("PanelOptions");
    auto& panel = column.node().Add<PanelOptions>();

    const Area levels = AddGroup(column, "DIFFICULTY", icon::kStar, panel.panelDifficulty);
    for (int level = 0; IsDifficultyLevel(level); ++level) {
        panel.buttonsDifficulty[level] =
            AddOption(levels, ToUpper(kDifficultyNames[level]),
                      [&panel, level] { panel.OnDifficultyChanged(level); });
    }

    const Area times = AddGroup(column, "MATCH TIME", icon::kClock, panel.panelMatchTime);
    for (int time = 0; IsMatchTimeSetting(time); ++time) {
        // The caption drops any fraction of a minute, and the click sends the index, not the
        // minutes.
        panel.buttonsMatchTime[time] =
            AddOption(times, std::to_string(static_cast<int>(kMatchMinutes[time])) + " MIN",
                      [&panel, time] { panel.OnMatchTimeChanged(time); });
    }

    const Area energy = AddGroup(column, "ENERGY", icon::kBall, panel.panelEnergy);
    const auto gauge = energy.Pill().Height(kTouchSize).Grow();
    // Icons are added in array order, so the first one in the row is the first to light up.
    for (Handle<Image>& bolt : panel.imagesEnergy) bolt = gauge.Icon(picture::kEnergy, 36);
    // Shares the gauge with the icons and stays hidden until `UpdateEnergy` finds unlimited
    // energy.
    panel.labelEnergyUntil = gauge.Label().Centered().Tinted(kSky).Grow().Hidden();
    panel.buttonEnergyReload = energy.IconButton(
        icon::kPlus, [&panel] { panel.OnReloadEnergy(); }, Tone::Gold);
    return panel;
}

}  // namespace dravelin
