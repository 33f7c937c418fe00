// The choice of a season, its hub with table and bracket, and the hall of fame.

#include "data/profile/game_profile.h"
#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "data/screens/season/menu_season.h"
#include "data/screens/season_panels.h"
#include "data/screens/selection/menu_season_select.h"
#include "data/seasons/season_manager.h"
#include "framework/storage/storage.h"
#include "menus/staged_result.h"
#include "platform/scene/scene_loader.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "support/season_scene.h"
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

/// With a new player's welcome gift collected, which would otherwise cover the hub.
void OpenHub(GameDriver& game) {
    ReachTitle(game);
    CollectTheWelcomeGifts(game);
    game.RunSeconds(0.5f);
}

struct Season {
    const char* division;
    GameMode mode;
    /// Results of the user's games in order: 'W', 'D' or 'L'.
    std::string results;
};

/// Runs that season with the division's fourth team, and plays the results in.
void Play(const Season& season) {
    SeasonManager& seasons = *SeasonManager::Instance();
    DivisionDefinition& division = *GameProfile::Instance()->GetDivisionByID(season.division);
    TeamDefinition& user = StartSeason(division, season.mode, 3);
    for (const char result : season.results) {
        const Team won = result == 'W' ? Team::Team1 : result == 'L' ? Team::Team2 : Team::NotSet;
        seasons.simuRound(division, user, seasons.getOpponent(division, user), won,
                          result == 'W' ? 2 : 1, result == 'L' ? 2 : 1);
        // As the hub does after every match, so that the arrows tell a round's moves.
        SortedStandings(division, user);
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

/// Wins the Junior Cup through the result screen and the server, as its matches would, and opens
/// the hall of fame on its trophy.
Picture HallOfFameWithTheCup(GameDriver& game) {
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    SeasonManager& seasons = *SeasonManager::Instance();
    DivisionDefinition& cup = *GameProfile::Instance()->GetDivisionByID("Junior Cup");
    TeamDefinition& user = StartSeason(cup, GameMode::Season);
    seasons.SaveDivision(cup);
    for (int round = 0; round < 3; ++round) {
        GameProfile::Instance()->selectedTeam2 = seasons.getOpponent(cup, user);
        staged::ReturnFromMatch(game, {.home = 2, .away = 1, .mode = GameMode::Season});
        if (!game.RunUntil([] { return CanTap("CONTINUE"); }, 900)) {
            throw std::runtime_error("no way on from the result");
        }
        game.Tap("CONTINUE");
        game.RunSeconds(0.5f);
    }
    game.Tap("ButtonHome");
    game.RunSeconds(0.5f);
    game.Tap("HALL OF FAME");
    game.RunSeconds(0.5f);
    game.Tap("CUPS");
    game.RunSeconds(1);
    return game.Screenshot();
}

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
        {"hall-of-fame-cup-won", HallOfFameWithTheCup, LoggedIn()},
        {"hall-of-fame",
         [](GameDriver& game) {
             OpenHub(game);
             Menus().ShowMenu(FindMenu<MenuHallOfFame>());
             game.RunSeconds(1);
             return game.Screenshot();
         },
         LoggedIn()},
    };
}

}  // namespace dravelin
