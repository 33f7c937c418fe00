/*
 * Builds the widgets of the pause menu and stores in it the pointers through which MenuPause later
 * fills them. The popup stacks a scoreboard and a table of statistics above a footer of buttons.
 * Scores, team names and figures start empty, as they are written whenever the menu opens. The
 * buttons' callbacks refer to the menu, so it must live as long as they do.
 */
#include "match/hud/broadcast_style.h"
#include "match/menus/menu_pause.h"
#include "ui/menu/menu_builder.h"
#include "ui/theme/theme.h"

namespace dravelin {
namespace {

using namespace theme;

void AddScoreboard(MenuPause& menu, const Box& body) {
    // The row has the height of the score's plate, 72, which stands out by 4 above and below the
    // bar of 64.
    const Area row = body.Stack().Height(72);
    const auto bar = row.Shape(SlantedStyle(Tone::Night)).Pin(Align::Center, {720, 64});
    menu.imageTeamLogoLeft = &broadcast::Crest(bar.node(), Align::Left, 80, {40, 0});
    menu.imageTeamLogoRight = &broadcast::Crest(bar.node(), Align::Right, 80, {-40, 0});
    // With a width of 136 around 166, a name spans 98 to 234 from the centre, just clear of the
    // score's plate, which ends at 96.
    const auto team = [&bar](float x) {
        return &*bar.Label("", Type::Title)
                     .Verbatim()
                     .Centered()
                     .Pin(Align::Center, {136, 64}, {x, 0});
    };
    menu.labelTeamAbbrLeft = team(-166);
    menu.labelTeamAbbrRight = team(166);
    const auto score = bar.Shape(SlantedStyle(Tone::Lime)).Pin(Align::Center, {192, 72});
    menu.labelScore = &*score.Label("", Type::Hero).Centered().Tinted(kNight);
}

// The two bars grow outwards from the caption.
StatisticRow AddStatistic(const Box& table, std::string caption) {
    // Numbers and caption have fixed widths and the two bars share the rest, so the columns line
    // up from row to row.
    const Area line = table.Row(kSmallGap).Grow();
    StatisticRow row;
    row.labels[0] = &*line.Label("", Type::Number).Centered().Width(88);
    const auto left = line.ProgressBar(0, Tone::Lime).Grow().Height(14);
    // Mirrored, the bar fills from its right end, beside the caption, towards its number on the
    // left.
    left.node().SetLocalScale({-1, 1, 1});
    line.Label(std::move(caption), Type::Strong).Centered().Tinted(kQuiet).Width(216);
    row.bars = {&*left, &*line.ProgressBar(0, Tone::Sky).Grow().Height(14)};
    row.labels[1] = &*line.Label("", Type::Number).Centered().Width(88);
    return row;
}

void AddStatistics(MenuPause& menu, const Box& body) {
    const Area table = body.Column(0).Grow().Padded(Insets::Symmetric(kMargin, 0));
    menu.labelStatsGoals = AddStatistic(table, "GOALS");
    menu.labelStatsBallPossession = AddStatistic(table, "POSSESSION");
    menu.labelStatsShotsOnGoal = AddStatistic(table, "SHOTS ON GOAL");
    menu.labelStatsPasses = AddStatistic(table, "PASSES");
    menu.labelStatsPassesCompleted = AddStatistic(table, "PASSES COMPLETED");
    menu.labelStatsCorners = AddStatistic(table, "CORNERS");
    menu.labelStatsPenalties = AddStatistic(table, "PENALTIES");
}

void AddButtons(MenuPause& menu, const Box& footer) {
    menu.buttonResume = &*footer.Primary(
        "RESUME", [&menu] { menu.OnResumeClicked(); }, icon::kPlay);
    // UpdateControls replaces this caption through the first Text that it finds under the button,
    // so no other text may come before it.
    menu.buttonHide =
        &*footer.Secondary("HIDE CONTROLS", [&menu] { menu.OnShowControlsClicked(); });
    const auto swap = footer.Secondary("SWAP", [&menu] { menu.OnButtonSwapClicked(); });
    menu.buttonSwap = &*swap;
    // The two buttons in the order that they have on the pitch, by their signs: their words would
    // be too small to read here.
    menu.nodeSprintPreview = &swap.Art("hud/swap_sprint").Size(44, 44).node();
    menu.nodePassPreview = &swap.Art("hud/swap_pass").Size(44, 44).node();
    menu.buttonRestart = &*footer.Secondary("RESTART", [&menu] { menu.OnRestartClicked(); });
    const auto back = footer.Secondary(
        "GIVE UP", [&menu] { menu.OnBackToMenuClicked(); }, icon::kExit);
    menu.buttonBack = &*back;
    menu.labelBack = back->label.Get();
    menu.labelAbortHint = &*back.Label("Forfeits the match", Type::Note)
                                .Centered()
                                .Pin(Align::Top, {176, 20}, {0, 26});

    // The first active candidate takes the focus, so GIVE UP gets it when RESUME is switched off.
    menu.AddInitialSelectable(menu.buttonResume);
    menu.AddInitialSelectable(menu.buttonBack);
}

}  // namespace

MenuPause& BuildMenuPause(Node& canvas) {
    auto& menu = AddMenu<MenuPause>(canvas, "MenuPause", MenuMotion::Popup);
    menu.dontShowNewsFeed = true;
    // The popup is only a handle for building; its widgets stay under the menu when it goes out of
    // scope.
    const Popup popup(menu, "MATCH STATISTICS", {1040, 584}, Tone::Steel);
    menu.labelPause = &*popup.Title();
    AddScoreboard(menu, popup);
    AddStatistics(menu, popup);
    AddButtons(menu, popup.Footer());
    return menu;
}

}  // namespace dravelin
