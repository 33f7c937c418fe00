#pragma once

#include "ui/menu/menu.h"

namespace dravelin {

class DivisionDefinition;
class TeamDefinition;

/// The team editor, as other screens steer it. The menu scene has none.
class MenuTeamEditor : public Menu {
public:
    enum class Tab { EditLeague, EditTeam, EditPlayer, ChangePlayers };

    /// These two choose what it shows when it opens next.
    static void Select(const TeamDefinition& /*team*/) {}
    static void SelectDivisionAndTeam(const DivisionDefinition& /*division*/,
                                      const TeamDefinition& /*team*/) {}
    void ShowTab(Tab /*tab*/) {}
};

}  // namespace dravelin
