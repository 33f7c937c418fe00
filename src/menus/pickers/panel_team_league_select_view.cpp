/*
 * Builds the league strip and the team list and stacks them in one panel under a caption. Each
 * list wraps a carousel, whose content node becomes the parent of the entries, and adds a stepper
 * that moves through them.
 */
#include "menus/pickers/panel_team_league_select.h"
#include "ui/scroll/scroll_indicators.h"

namespace dravelin {

using namespace theme;

PanelTeamLeagueSelectLeagueNode& AddLeagueNode(Box list) {
    const auto plate = list.Plate(nullptr);
    auto& node = plate.node().Add<PanelTeamLeagueSelectLeagueNode>();
    node.button = plate;
    // Single logos stay out of focus navigation, because the strip's selectable takes the focus
    // for all of them.
    node.button->navigation.mode = NavigationMode::None;
    node.imageLeagueLogo = plate.Art().Stretch(Insets::All(4));
    return node;
}

Element<PanelTeamLeagueSelectLeague> AddLeagueSelect(Box parent, int visibleAtOnce) {
    const Area strip = parent.Stack().Named("Leagues").Height(kButtonHeight);
    auto& list = strip.node().Add<PanelTeamLeagueSelectLeague>();
    const auto carousel = strip.Carousel(visibleAtOnce, Box::Arrows::No, 4);
    carousel->scrollIndicators->GetNode().SetActive(false);
    list.scrollView = carousel;
    list.nodes = carousel.Content().node();
    list.selectable = strip.Stepper([view = &*carousel](int step) { view->SelectNeighbor(step); });
    return list;
}

Element<PanelTeamLeagueSelectTeam> AddTeamSelect(Box parent) {
    const Area area = parent.Stack().Named("Teams").Grow();
    auto& list = area.node().Add<PanelTeamLeagueSelectTeam>();
    const auto carousel = area.Carousel();
    carousel->scrollIndicators->GetNode().SetActive(false);
    list.scrollView = carousel;
    list.nodes = carousel.Content().node();
    // Here a step goes through the list's own TurnPage, where the league strip asks its scroll
    // view for the neighbouring entry.
    list.selectable = area.Stepper([&list](int step) { list.TurnPage(step); }, Box::Arrows::Yes);
    return list;
}

Element<PanelTeamLeagueSelect> AddTeamLeagueSelect(Box parent, std::string caption, Tone tone) {
    const auto panel = parent.Panel().Named("Picker " + caption).Padded(Insets::All(12));
    auto& picker = panel.node().Add<PanelTeamLeagueSelect>();
    const Area head = panel.Row().Height(28);
    head.Tag(std::move(caption), tone);
    const auto league = head.Label({}, Type::Subheading).Aligned(Align::Right).Verbatim().Grow();
    picker.panelLeagueSelect = AddLeagueSelect(panel);
    // The label sits in the head row, outside the strip, so it is handed over here; without it
    // SelectLeague would mark the logo but name no league.
    picker.panelLeagueSelect->labelLeague = league;
    picker.panelTeamSelect = AddTeamSelect(panel);
    return picker;
}

}  // namespace dravelin
