#pragma once

#include "data/definitions/division_definition.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/box.h"

namespace dravelin {

/// A row of the table: a team, or the heading of a group.
class PanelRoundTableEntry : public Component {
public:
    static constexpr Color kUserColor = Color::Hex(0xC8C858, 100 / 255.0f);
    static constexpr Color kOpponentColor = Color::Hex(0xCE585A, 100 / 255.0f);

    Handle<Image> imageLogo, imageRank;
    Handle<Text> labelTeam, labelGames, labelWin, labelDraw, labelLoss, labelPoints;
    Handle<Graphic> background, panelHighlight;
    /// The row's height and its cells' type size where the table has no room to spare.
    float naturalHeight = 0, naturalType = 0;

    /// Groups and positions count from 1.
    void SetGroup(int group);
    void SetTeam(TeamDefinition& team, int position);
    /// An arrow for places gained or lost, and none for 0.
    void ShowMovement(int places);
    void Highlight(Color color);
};

/// The table of a league, or those of all groups below each other.
class PanelRoundTable : public Component {
public:
    Handle<GameEngineScrollView> scrollView;
    Handle<Node> content;

    /// `opponent` may be null.
    void SetDivision(const DivisionDefinition& division, const TeamDefinition& user,
                     const TeamDefinition* opponent);
    void ScrollToUser();
    /// Brings more rows into view, from below for 1 and from above for -1. False at that end.
    bool Scroll(int step);

    /// A card taller than the table, as on a 4:3 screen, is filled with taller rows in larger type.
    void OnLateFrame() override;

private:
    Handle<Node> userRow_;
};

PanelRoundTableEntry& AddRoundTableEntry(theme::Box table);
theme::Element<PanelRoundTable> AddPanelRoundTable(theme::Box parent);

}  // namespace dravelin
