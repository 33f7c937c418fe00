#pragma once

#include "data/seasons/bracket.h"
#include "ui/theme/box.h"

namespace dravelin {

/// One tie of the bracket, on a node named as "PanelKnockoutNode_3.0".
class PanelKnockoutNode : public Component {
public:
    static constexpr Color kUserColor = Color::Hex(0xFFFFA0);
    static constexpr Color kEmptyColor = Color::Hex(0xA0A0A0, 200 / 255.0f);

    BracketCell cell;
    Handle<Graphic> background;
    Handle<Text> labelScore, labelTeamLeft, labelTeamRight;
    Handle<Image> logoTeamLeft, logoTeamRight;
    /// Stands in for the teams while there are none.
    Handle<Node> placeholder;

    void SetTie(const KnockoutTie& tie, const std::string& scores, const TeamDefinition& user);
};

/// The whole bracket, with both halves moving inwards to the final.
class PanelKnockout : public Component {
public:
    std::vector<Handle<PanelKnockoutNode>> ties;
    /// What a bracket of eight teams does without.
    std::vector<Handle<Node>> roundOfSixteen;
    Handle<Image> imageTrophy;

    void SetDivision(const DivisionDefinition& division, const TeamDefinition& user);
};

/// At least 960 by 360 units.
theme::Element<PanelKnockout> AddPanelKnockout(theme::Box parent);

}  // namespace dravelin
