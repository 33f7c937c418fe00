#include "menus/pickers/panel_team_stats.h"

namespace dravelin {

using namespace theme;

Element<PanelTeamStats> AddPanelTeamStats(Box parent) {
    // Close set, and each column as long as its caption asks for before the rest is shared, so
    // that GOAL keeps its least size on a narrow card, as beside the result on a 4:3 screen.
    const Area row = parent.Row(kSmallGap).Named("PanelTeamStats").Height(44);
    auto& stats = row.node().Add<PanelTeamStats>();
    const auto add = [&](std::string caption, Tone tone, Handle<Text>& value, Handle<Text>& diff,
                         Handle<Meter>& bar) {
        const Area column = row.Column(2).GrowFromContent();
        const Area numbers = column.Row(2).Height(30);
        numbers.Label(std::move(caption), Type::Caption).GrowFromContent();
        value = numbers.Label({}, Type::Number);
        diff = numbers.Label({}, Type::Caption).Tinted(kLime).Hidden();
        bar = column.ProgressBar(0, tone).Height(10);
    };
    add("GOAL", Tone::Gold, stats.labelGoalValue, stats.labelGoalDiff, stats.barGoal);
    add("DEF", Tone::Sky, stats.labelDefValue, stats.labelDefDiff, stats.barDef);
    add("OFF", Tone::Coral, stats.labelOffValue, stats.labelOffDiff, stats.barOff);
    return stats;
}

}  // namespace dravelin
