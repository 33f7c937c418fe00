#include "match/hud/broadcast_style.h"
#include "match/menus/menu_parts.h"
#include "match/menus/menu_pause.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

using namespace broadcast;

void AddScoreboard(MenuPause& menu, Node& card) {
    menu.labelPause = &Caption(Bar(card, "Title", kWhite, Align::Top, {280, 36}, {0, 18}),
                               "MATCH STATISTICS", 24, kNight);
    Node& bar = Bar(card, "Scoreboard", kNight, Align::Top, {760, 76}, {0, -36});
    menu.imageTeamLogoLeft = &Crest(bar, Align::Left, 92, {40, 0});
    menu.imageTeamLogoRight = &Crest(bar, Align::Right, 92, {-40, 0});
    menu.labelTeamAbbrLeft = &Caption(bar, "", 46, kWhite, Align::Center, {136, 0, 480, 0});
    menu.labelTeamAbbrRight = &Caption(bar, "", 46, kWhite, Align::Center, {480, 0, 136, 0});
    menu.labelScore = &Caption(Bar(bar, "Score", kLime, Align::Center, {200, 76}), "", 58, kNight);
}

// The two bars grow outwards from the caption.
StatisticRow AddStatistic(Node& table, std::string caption) {
    constexpr float kHeight = 42;
    const float y = -kHeight * static_cast<float>(table.ChildCount());
    Node& node = AddRect(table, "Statistic").Pin(Align::Top, {800, kHeight}, {0, y}).GetNode();
    Caption(node, std::move(caption), 21, kQuiet);

    StatisticRow row;
    for (const int side : {0, 1}) {
        const Align edge = side == 0 ? Align::Left : Align::Right;
        row.labels[side] = &Figure(node, 28);
        row.labels[side]->GetRect().Pin(edge, {88, kHeight});
        Image& track = Fill(node, "Track", kEdge.WithAlpha(0.6f));
        track.GetRect().Pin(edge, {200, 10}, {side == 0 ? 96 : -96, 0});
        row.bars[side] = &Fill(track.GetNode(), "Share", side == 0 ? kLime : kSky);
        row.bars[side]->SetFillFrom(side == 0 ? Image::FillFrom::Right : Image::FillFrom::Left);
    }
    return row;
}

void AddStatistics(MenuPause& menu, Node& card) {
    Node& table = AddRect(card, "Statistics").Stretch({.top = 132}).GetNode();
    menu.labelStatsGoals = AddStatistic(table, "GOALS");
    menu.labelStatsBallPossession = AddStatistic(table, "POSSESSION");
    menu.labelStatsShotsOnGoal = AddStatistic(table, "SHOTS ON GOAL");
    menu.labelStatsPasses = AddStatistic(table, "PASSES");
    menu.labelStatsPassesCompleted = AddStatistic(table, "PASSES COMPLETED");
    menu.labelStatsCorners = AddStatistic(table, "CORNERS");
    menu.labelStatsPenalties = AddStatistic(table, "PENALTIES");
}

void AddButtons(MenuPause& menu, Node& card) {
    Node& row = AddButtonRow(card);
    const auto add = [&](std::string caption, void (MenuPause::*onClick)(), bool main = false) {
        return &AddMatchButton(menu, row, std::move(caption), main,
                               [&menu, onClick] { (menu.*onClick)(); });
    };
    menu.buttonResume = add("RESUME", &MenuPause::OnResumeClicked, true);
    menu.buttonHide = add("HIDE CONTROLS", &MenuPause::OnShowControlsClicked);
    menu.buttonSwap = add("SWAP BUTTONS", &MenuPause::OnButtonSwapClicked);
    menu.buttonRestart = add("RESTART", &MenuPause::OnRestartClicked);
    menu.buttonBack = add("GIVE UP", &MenuPause::OnBackToMenuClicked);
    menu.labelBack = menu.buttonBack->GetNode().GetInChildren<Text>();
    menu.labelAbortHint = &Caption(card, "Giving up forfeits the match.", 16, kQuiet, Align::Right);
    menu.labelAbortHint->GetRect().Dock(Align::Bottom, 22, {0, 0, kMargin + 4, 86});
}

}  // namespace

MenuPause& BuildMenuPause(Node& canvas) {
    auto& menu = AddMenu<MenuPause>(canvas, "MenuPause", MenuMotion::Popup);
    Node& card = AddMatchCard(menu, {960, 540});
    AddScoreboard(menu, card);
    AddStatistics(menu, card);
    AddButtons(menu, card);
    return menu;
}

}  // namespace dravelin
