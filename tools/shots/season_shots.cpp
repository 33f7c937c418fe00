// The choice of a season, its hub with table and bracket, and the hall of fame.

#include "data/definitions/trophy_definition.h"
#include "data/profile/game_profile.h"
#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "data/screens/hub/menu_season.h"
#include "data/screens/selection/menu_season_select.h"
#include "data/seasons/season_manager.h"
#include "framework/storage/storage.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }

/// Past the consent and the login, so that prizes and experience come from the title data.
DriverOptions LoggedIn() { return WithMenus(); }

/// Through the policy and the consent, to the title screen with the seasons' screens behind it.
void ReachTitle(GameDriver& game) {
    PassTheGate(game);
    game.RunSeconds(1);
}

void OpenHub(GameDriver& game) {
    ReachTitle(game);
    Menus().ShowMenu(Menus().menuGameMode.Get());
    game.RunSeconds(1.5f);
}

struct Season {
    const char* division;
    GameMode mode;
    /// Results of the user's games in order: 'W', 'D' or 'L'.
    std::string results;
};

/// Runs that season with the division's fourth team, and plays the results in.
void Play(const Season& season) {
    GameProfile& profile = *GameProfile::Instance();
    SeasonManager& seasons = *SeasonManager::Instance();
    profile.selectedGameModeDefinition = profile.GetGameModeDefinition(season.mode);
    DivisionDefinition& division = *profile.GetDivisionByID(season.division);
    TeamDefinition& user = *division.teams.at(3);
    profile.selectedDivisionDefinition = &division;
    profile.selectedTeam1 = &user;
    seasons.SetSeasonTeam(division, profile.selectedGameModeDefinition, user);
    seasons.SetSeasonRunning(division, true);
    seasons.SetSeasonDifficulty(division, 1);
    for (const char result : season.results) {
        const Team won = result == 'W' ? Team::Team1 : result == 'L' ? Team::Team2 : Team::NotSet;
        seasons.simuRound(division, user, seasons.getOpponent(division, user), won,
                          result == 'W' ? 2 : 1, result == 'L' ? 2 : 1);
        // As the hub does after every match, so that the arrows tell a round's moves.
        seasons.sortSeason(division, user);
    }
}

Shot HubShot(std::string name, Season season, int page = 0,
             std::function<void(GameDriver&)> act = {}) {
    return {"season-hub-" + name,
            [=](GameDriver& game) {
                ReachTitle(game);
                Play(season);
                MenuSeason& hub = *FindMenu<MenuSeason>();
                Menus().ShowMenu(&hub);
                game.RunSeconds(0.6f);
                for (int turn = 0; turn < page; ++turn) hub.TurnPage(1);
                if (act) act(game);
                game.RunSeconds(0.8f);
                return game.Screenshot();
            },
            LoggedIn()};
}

Shot SelectShot(std::string name, GameMode mode, std::optional<Season> season = {}) {
    return {"season-select-" + name,
            [=](GameDriver& game) {
                ReachTitle(game);
                GameProfile::Instance()->selectedGameModeDefinition =
                    GameProfile::Instance()->GetGameModeDefinition(mode);
                if (season) Play(*season);
                if (season) {
                    GameEngineStorage::Instance()->plist.setString(
                        std::string(mode == GameMode::League ? "League" : "Season") + "_Division",
                        season->division);
                }
                Menus().ShowMenu(FindMenu<MenuSeasonSelect>());
                game.RunSeconds(1.2f);
                return game.Screenshot();
            },
            LoggedIn()};
}

constexpr std::string_view kCupWon = "Junior Cup";
const Season kLeague{"Junior League", GameMode::League, "WDLWW"};
const Season kMastersInKnockout{"Masters Season", GameMode::Season,
                                "WWWWWWWWWWWWWWW"
                                "W"};

}  // namespace

Shots SeasonShots() {
    return {
        SelectShot("new", GameMode::League),
        SelectShot("running", GameMode::League, kLeague),
        SelectShot("won", GameMode::Season, Season{"Junior Cup", GameMode::Season, "WWW"}),
        HubShot("next", kLeague),
        HubShot("table", kLeague, 1),
        HubShot("groups", {"European Cup", GameMode::Season, "WD"}, 1),
        HubShot("bracket", kMastersInKnockout, 2),
        HubShot("cup", {"Crown Cup", GameMode::Season, "WW"}, 1),
        HubShot("won", {"Junior Cup", GameMode::Season, "WWW"}),
        HubShot("reset", kLeague, 2,
                [](GameDriver& game) {
                    game.RunSeconds(0.6f);
                    game.Tap("RESET SEASON");
                }),
        {"season-select-world-cup",
         [](GameDriver& game) {
             OpenHub(game);
             game.Tap("WORLD CUP");
             game.RunSeconds(1.2f);
             return game.Screenshot();
         },
         LoggedIn()},
        {"season-team-select",
         [](GameDriver& game) {
             // From the hub's seasons button, on to the choice of a team for a new season.
             OpenHub(game);
             game.Tap("SEASONS");
             game.RunSeconds(1);
             game.Tap("NEXT");
             game.RunSeconds(1.2f);
             return game.Screenshot();
         },
         LoggedIn()},
        {"hall-of-fame-cup-won",
         [](GameDriver& game) {
             // The trophy of a won cup, as the server hands it out after the final.
             OpenHub(game);
             GameProfile& profile = *GameProfile::Instance();
             for (TrophyDefinition* trophy : profile.trophyDefinitions) {
                 if (trophy->trophyCategoryFilter == "Cups" && trophy->division &&
                     trophy->division->seasonID() == kCupWon &&
                     trophy->difficulty != TrophyDifficulty::Pro) {
                     trophy->AddInstance({.ItemInstanceId = "shot", .RemainingUses = 1});
                 }
             }
             profile.trophySortingDirty = true;
             game.Tap("HALL OF FAME");
             game.RunSeconds(1);
             game.Tap("CUPS");
             game.RunSeconds(0.6f);
             return game.Screenshot();
         },
         LoggedIn()},
        {"hall-of-fame",
         [](GameDriver& game) {
             ReachTitle(game);
             Menus().ShowMenu(FindMenu<MenuHallOfFame>());
             game.RunSeconds(1);
             return game.Screenshot();
         },
         LoggedIn()},
    };
}

}  // namespace dravelin
