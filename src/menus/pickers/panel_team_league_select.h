#pragma once

#include "menus/pickers/league_select.h"
#include "menus/pickers/team_select.h"

namespace dravelin {

/// A strip of leagues over the teams of the chosen one. The host joins the two and stores the pick.
class PanelTeamLeagueSelect : public Component {
public:
    Handle<PanelTeamLeagueSelectLeague> panelLeagueSelect;
    Handle<PanelTeamLeagueSelectTeam> panelTeamSelect;
};

/// A panel of about 520 by 400 units, with `caption` on a tag of that tone.
theme::Element<PanelTeamLeagueSelect> AddTeamLeagueSelect(theme::Box parent, std::string caption,
                                                          theme::Tone tone);

}  // namespace dravelin
