/*
 * Opens the online team select in the running menus and checks what it reads from the save, what
 * it writes back and what it hands to the game profile. The first test writes the save and then
 * opens the screen, once per case; the second goes through league, club and kit by gamepad and
 * leaves by NEXT. League and club are stored under separate keys, the club's key being made from
 * its league's name. Picks are compared by address, since screen and profile point at the same
 * definitions.
 */
#include <gtest/gtest.h>

#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "framework/storage/storage.h"
#include "online/battle/menu_online_team_select.h"
#include "platform/canvas/events/selection.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

GameEngineMenuManager& Menus() { return *GameEngineMenuManager::menuManager(); }

// Returns once the screen takes input and half a second more has passed. It uses EXPECT because
// gtest's ASSERT macros need a function that returns void.
MenuOnlineTeamSelect& OpenTeamSelect(GameDriver& game) {
    MenuOnlineTeamSelect& screen = *FindMenu<MenuOnlineTeamSelect>();
    Menus().ShowMenu(&screen);
    EXPECT_TRUE(game.RunUntil([&] { return screen.IsInteractable(); }));
    game.RunSeconds(0.5f);
    return screen;
}

// Needs a screen that has already picked a club, as the pointers are followed unchecked.
const TeamDefinition& PickedTeam(const MenuOnlineTeamSelect& screen) {
    return *screen.selectedTeamHome->teamDefinition;
}

// Each league has a key of its own, so it can remember its club while another is shown; the bare
// kStorageKey holds the league.
std::string TeamKey(const DivisionDefinition& league) {
    return std::string(MenuOnlineTeamSelect::kStorageKey) + league.itemName + "_Team";
}

TEST(OnlineTeamSelect, OpensOnTheStoredLeagueAndClubOrOnTheFirstOfEach) {
    GameDriver game(WithMenus(kNowhere));
    PlayOffline(game);
    const DivisionList leagues = GameProfile::Instance()->GetQuickGameDefinitions();
    ASSERT_GE(leagues.size(), 2u);
    const TeamList& teams = leagues[1]->TeamsSortedName();
    ASSERT_GE(teams.size(), 3u);
    struct Case {
        std::string league, team;
        const DivisionDefinition* pickedLeague;
        const TeamDefinition* pickedTeam;
    };
    // An unknown club falls back to the first of the stored league, an unknown league to the first
    // league and its first club. The third club is stored in the first case so that a fallback
    // cannot pass for it.
    const Case cases[] = {
        {leagues[1]->itemName, teams[2]->uniqueID, leagues[1], teams[2]},
        {leagues[1]->itemName, "NoSuchTeam", leagues[1], teams[0]},
        {"NoSuchLeague", "", leagues[0], leagues[0]->TeamsSortedName()[0]},
    };
    GameEnginePropertyList& save = GameEngineStorage::Instance()->plist;
    for (const Case& c : cases) {
        save.setString(MenuOnlineTeamSelect::kStorageKey, c.league);
        // Written for the second league in every case, so no club is left over from the case
        // before.
        save.setString(TeamKey(*leagues[1]), c.team);
        MenuOnlineTeamSelect& screen = OpenTeamSelect(game);
        EXPECT_EQ(screen.selectedLeagueHome->divisionDefinition, c.pickedLeague) << c.league;
        EXPECT_EQ(&PickedTeam(screen), c.pickedTeam) << c.team;
        // Leaves the screen, so that the next case opens it anew and reads the save again.
        Menus().ShowMenu(Menus().menuGameMode.Get());
        game.RunSeconds(0.5f);
    }
}

TEST(OnlineTeamSelect, StoresEachPickAndHandsTheTeamAndKitOnByGamepad) {
    GameDriver game(WithMenus(kNowhere));
    PlayOffline(game);
    const int pad = game.PlugGamepad();
    MenuOnlineTeamSelect& screen = OpenTeamSelect(game);
    const DivisionList leagues = GameProfile::Instance()->GetQuickGameDefinitions();
    // The pause after each press lets the screen settle before the next press or check.
    const auto press = [&](GamepadButton button) {
        game.Press(pad, button);
        game.RunSeconds(0.6f);
    };
    // Focus is put on the league list directly, so the first press to the right changes the
    // league.
    Selection::Get().Select(
        &screen.panelTeamLeagueSelectLeagueHome->panelLeagueSelect->selectable->GetNode());
    press(GamepadButton::Right);
    ASSERT_EQ(screen.selectedLeagueHome->divisionDefinition, leagues[1]);
    GameEnginePropertyList& save = GameEngineStorage::Instance()->plist;
    EXPECT_EQ(save.getString(MenuOnlineTeamSelect::kStorageKey, ""), leagues[1]->itemName);
    // Back to the first league, whose clubs are all open to a new player.
    press(GamepadButton::Left);
    ASSERT_EQ(screen.selectedLeagueHome->divisionDefinition, leagues[0]);

    press(GamepadButton::Down);
    // Refers to the club's definition, not to the screen's pick, so it still names the first club
    // after the next press.
    const TeamDefinition& first = PickedTeam(screen);
    press(GamepadButton::Right);
    const TeamDefinition& second = PickedTeam(screen);
    EXPECT_NE(&second, &first);
    ASSERT_FALSE(TeamManager::Instance()->IsTeamLocked(second));
    EXPECT_EQ(save.getString(TeamKey(*leagues[0]), ""), second.uniqueID);

    // The clubs' list takes left and right; the kit's arrow lies above the way on.
    MoveFocusTo(game, pad, GamepadButton::Down, "NEXT");
    MoveFocusTo(game, pad, GamepadButton::Up, "NextKit");
    press(GamepadButton::South);
    // Index 1 is read next, so the club needs a second kit; one press of the arrow moves on to it.
    ASSERT_GE(second.materialDresses.size(), 2u);
    EXPECT_EQ(screen.changeDress->selectedDress, second.materialDresses[1]);

    MoveFocusTo(game, pad, GamepadButton::Down, "NEXT");
    press(GamepadButton::South);
    const GameProfile& profile = *GameProfile::Instance();
    EXPECT_EQ(profile.selectedTeam1, &second);
    // Only the player's own side is set here; the opponent is not known yet.
    EXPECT_EQ(profile.selectedTeam2, nullptr);
    EXPECT_EQ(profile.selectedGameModeDefinition, profile.GetGameModeDefinition(GameMode::Online));
    // The kit is read from the club's definition, not from the profile.
    EXPECT_EQ(second.selectedMaterialTeam1(), second.materialDresses[1]);
}

}  // namespace
}  // namespace dravelin
