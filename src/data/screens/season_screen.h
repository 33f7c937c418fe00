#pragma once

#include <string>

#include "data/definitions/division_definition.h"
#include "economy/coins/panel_price_info.h"
#include "ui/menu/menu.h"

namespace dravelin {

inline constexpr int kDifficultyNotChosen = -1;

/// What the screens of a season share. Amounts and captions are those of the selected game mode.
class SeasonScreen : public Menu {
public:
    /// Optional. It shows only when the scene has a team editor.
    Handle<Node> buttonTeamManager;

    void OnHomeClicked();

    void OnCreate() override;
    void OnMenuOpening() override;

protected:
    /// The screen by its node's name, so that a season needs no more of the screens it leads to.
    static Menu* FindScreen(std::string_view name);
    /// Plays a bye that is due, and answers the next opponent.
    static TeamDefinition* NextOpponent(const DivisionDefinition& division,
                                        const TeamDefinition& user, bool& home);
    /// The prize of the game against `opponent`, or without one, of the whole season.
    static void ShowPrize(PanelPriceInfo& panel, const DivisionDefinition& division,
                          const TeamDefinition* user, const TeamDefinition* opponent,
                          int difficulty);
    /// The prize of a running season; of a finished one only when it was won.
    static void ShowSeasonPrize(PanelPriceInfo& panel, const DivisionDefinition& division,
                                const TeamDefinition& user);
    static void ShowSeasonPrizeCaption(PanelPriceInfo& panel);

    /// The "GET PLAYERS" tab of the team editor, on that team.
    void OpenTeamManager(const TeamDefinition& team);
};

/// As "+120XP", for the game against `opponent`, or without one, for the whole season.
std::string SeasonXPText(const DivisionDefinition& division, const TeamDefinition* user,
                         const TeamDefinition* opponent, int difficulty = kDifficultyNotChosen);

/// A price panel whose long caption takes two lines.
theme::Element<PanelPriceInfo> AddSeasonPrize(theme::Box parent);
/// A trophy or logo in a burst of light. The element's node is the whole.
theme::Element<Image> AddSpotlit(theme::Box parent, std::string_view art = {});

}  // namespace dravelin
