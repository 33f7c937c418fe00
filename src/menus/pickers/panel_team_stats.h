#pragma once

#include "data/definitions/team_definition.h"
#include "ui/theme/box.h"

namespace dravelin {

/// A team's three ratings, with what its bought characters add to them.
class PanelTeamStats : public Component {
public:
    Handle<Text> labelGoalValue, labelDefValue, labelOffValue;
    Handle<Text> labelGoalDiff, labelDefDiff, labelOffDiff;
    Handle<theme::Meter> barGoal, barDef, barOff;
    bool showDiff = true;

    /// Null `players` stand for the team's own.
    void SetTeamDefinition(const TeamDefinition& team, const PlayerSlots* players = nullptr);
};

/// The three ratings side by side: 44 units high, and at least 200 wide.
theme::Element<PanelTeamStats> AddPanelTeamStats(theme::Box parent);

}  // namespace dravelin
