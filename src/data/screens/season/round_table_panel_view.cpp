/*
 * Builds the standings table and its rows, and fills the handles that the code behind them later
 * writes to. The header and the rows take their cells from one column list, so they line up.
 * AddPanelRoundTable makes an empty list; SetDivision then adds a row per team or group heading
 * through AddRoundTableEntry.
 */
#include "data/screens/season/round_table_panel.h"

namespace dravelin {

using namespace theme;

namespace {

// Indexes a row's cells, so the order must match kColumns: kTeam is 2, the column headed TEAM.
enum Column { kMovement, kLogo, kTeam, kGames, kWon, kDrawn, kLost, kPoints };

const Box::TableColumn kColumns[] = {{"", 24},      {"", 36},      {"TEAM", 0, Align::Left},
                                     {"GAMES", 80}, {"WON", 80},   {"DRAWN", 80},
                                     {"LOST", 80},  {"POINTS", 96}};

}  // namespace

PanelRoundTableEntry& AddRoundTableEntry(Box table) {
    const auto row = table.TableRow(kColumns).Named("RoundTableEntry");
    auto& entry = row.node().Add<PanelRoundTableEntry>();
    entry.background = row->face;
    const auto highlight = row.Shape({.fill = kWhite, .radius = kSmallGap}).Stretch().Hidden();
    // Shape adds it after the cells; as the first child it lies behind their text.
    highlight.node().MoveToFirst();
    entry.panelHighlight = highlight;

    const auto& cells = row->texts;
    entry.imageRank = Box(cells[kMovement]->GetNode()).Art().Hidden();
    entry.imageLogo = Box(cells[kLogo]->GetNode()).Art().Stretch(Insets::All(2)).Hidden();
    entry.labelTeam = cells[kTeam];
    entry.labelGames = cells[kGames];
    entry.labelWin = cells[kWon];
    entry.labelDraw = cells[kDrawn];
    entry.labelLoss = cells[kLost];
    entry.labelPoints = cells[kPoints];
    entry.labelPoints->SetColor(kGold);
    // OnLateFrame multiplies these two by its stretch on each pass, so they hold the unstretched
    // sizes; otherwise rows would keep growing.
    entry.naturalHeight = row.node().Get<LayoutElement>()->Wish(kVertical).preferred;
    entry.naturalType = entry.labelTeam->Style().size;
    return entry;
}

Element<PanelRoundTable> AddPanelRoundTable(Box parent) {
    const auto plate = parent.Panel().Named("PanelRoundTable").Padded({kGap, 12, kMargin, kGap});
    auto& panel = plate.node().Add<PanelRoundTable>();
    plate.TableHeader(kColumns);
    const auto list = plate.List(kVertical, 0);
    panel.scrollView = list;
    panel.content = list.Content().node();
    // The pager around it holds the focus, and scrolls it.
    list.node().GetInChildren<Selectable>(Search::IncludeInactive)->navigation.mode =
        NavigationMode::None;
    return panel;
}

}  // namespace dravelin
