/*
 * Drives the screens between the hub and the kick-off with taps, keys and direct menu calls, then
 * checks what they leave behind in the game profile, the storage, the calls to the backend and the
 * current scene. A test builds a GameDriver, passes the new player's gate and opens the quick game
 * or a season; from there the way leads through the game settings and the prepare-match screen
 * into the stadium. The screens hand their choices on through the one GameProfile, so the mode or
 * an event has to be in it before the screen that uses it is shown. Tests that look at backend
 * calls start from Spied.
 */
#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/screens/selection/menu_season_select.h"
#include "data/seasons/season_manager.h"
#include "economy/events/event_collection.h"
#include "economy/shop/menu_shop.h"
#include "framework/storage/storage.h"
#include "match/rules/game.h"
#include "menus/setup/menu_game_settings.h"
#include "menus/setup/menu_prepare_match.h"
#include "menus/setup/menu_quick_game.h"
#include "platform/canvas/events/selection.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "support/backend_spy.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// Leaves the installation of the spy to the driver's prepare step. A test that calls
// BackendSpy::Current() has to build its driver from these options, as WithMenus alone installs no
// spy here.
DriverOptions Spied() {
    DriverOptions options = WithMenus();
    options.prepare = [] { BackendSpy::Install(); };
    return options;
}

/// Accepts what a new player is asked, online or, without a server, offline.
void AnswerTheGate(GameDriver& game) {
    // An ASSERT in a helper ends only the helper. A caller that does not wrap the call in
    // ASSERT_NO_FATAL_FAILURE runs on after a timeout, and its later failures are then only
    // consequences of this one.
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Shows("PRIVACY POLICY") || game.Shows("NO INTERNET CONNECTION"); }));
    // Both answers lead to the same consent dialog, so the steps below serve tests with a server
    // and without one.
    game.Tap(game.Shows("NO INTERNET CONNECTION") ? "PLAY OFFLINE" : "ACCEPT");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("BEFORE YOU PLAY"); }));
    game.RunSeconds(0.5f);
    // The tick has to come before CONFIRM, which cannot be tapped until the policy is accepted.
    game.Tap("I have read and accept the privacy policy");
    game.Tap("CONFIRM");
    // TUTORIAL marks the end of the gate, since a new player is offered that button and not PLAY.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("TUTORIAL"); }));
}

GameEngineMenuManager& Menus() { return *GameEngineMenuManager::menuManager(); }

/// As the hub does for its quick-game button.
MenuQuickGame& OpenQuickGame(GameDriver& game) {
    GameProfile& profile = *GameProfile::Instance();
    // The mode is set before the menu is shown, so that the screen opens with the quick game
    // already selected.
    profile.selectedGameModeDefinition = profile.GetGameModeDefinition(GameMode::QuickGame);
    MenuQuickGame& screen = *FindMenu<MenuQuickGame>();
    Menus().ShowMenu(&screen);
    // An EXPECT, because ASSERT can only be used in a function that returns void. After a timeout
    // the failure is recorded and the caller still gets the screen.
    EXPECT_TRUE(game.RunUntil([&] { return screen.IsInteractable(); }));
    game.RunSeconds(0.5f);
    return screen;
}

// Needs a side with a selected team, as neither pointer is checked. The address tells teams apart
// only while the same content stays loaded; across a restart compare uniqueID instead.
const TeamDefinition& TeamOf(const MenuQuickGame::Side& side) {
    return *side.selectedTeam->teamDefinition;
}

bool InStadium() { return Engine::Get<SceneLoader>().CurrentScene() == "Level_Stadium1"; }

// Null outside the stadium, and also in the stadium while no Game is found there yet, so wait for
// a result before using it. Outside the stadium no search is made.
Game* RunningMatch() { return InStadium() ? FindComponent<Game>() : nullptr; }

/// From the quick-game screen through the game settings to the kick-off.
void PlayQuickGame(GameDriver& game) {
    game.Tap("NEXT");
    ASSERT_TRUE(game.RunUntil([&] { return FindMenu<MenuGameSettings>()->IsInteractable(); }));
    // The profile holds both choices as positions, not as the numbers on the buttons: HARD becomes
    // difficulty 2 and 2 MIN becomes match time 0.
    game.Tap("HARD");
    game.Tap("2 MIN");
    game.Tap("PLAY");
    ASSERT_TRUE(game.RunUntil([] { return InStadium(); }, 900));
}

// Follows one pairing by address from the screen into the profile and by name into the server
// call. No restart comes in between, so the two references stay comparable to the end.
TEST(QuickGame, OnlineGoesFromThePairingThroughTheServerIntoARunningMatch) {
    GameDriver game(Spied());
    AnswerTheGate(game);
    MenuQuickGame& screen = OpenQuickGame(game);
    const TeamDefinition& home = TeamOf(screen.home);
    const TeamDefinition& away = TeamOf(screen.away);
    EXPECT_NE(&home, &away) << "a new player's away side leaves the first team to the home side";
    EXPECT_TRUE(game.Shows("THE BETTER YOUR OPPONENT THE MORE PRIZE MONEY"));

    PlayQuickGame(game);
    const GameProfile& profile = *GameProfile::Instance();
    EXPECT_EQ(profile.selectedTeam1, &home);
    EXPECT_EQ(profile.selectedTeam2, &away);
    EXPECT_EQ(profile.gameSettingDifficultyLevel, 2);
    EXPECT_EQ(profile.gameSettingMatchTime, 0);
    EXPECT_EQ(profile.returnToMenuAfterGame, "MenuMatchResult");
    const std::vector<Json> started = BackendSpy::Current().FieldsOf("StartMatch");
    // Fatal, because the next lines read the first entry. It also proves that the whole way into
    // the stadium asks the server once and not again.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["Difficulty"], 2);
    EXPECT_EQ(started[0]["Team2"], away.nameTeam());
    // PlayQuickGame returns as soon as the scene is the stadium, which can be before a Game is
    // found in it.
    ASSERT_TRUE(game.RunUntil([] { return RunningMatch() != nullptr; }));
    const float kickOff = RunningMatch()->time;
    game.RunSeconds(20);
    // The match is looked up again after the twenty seconds instead of being kept in a pointer, so
    // a match that has ended or left the stadium fails here and is not read through a stale
    // address.
    ASSERT_TRUE(RunningMatch());
    EXPECT_GT(RunningMatch()->time, kickOff) << "the clock runs";
}

// Without a server the gate goes by way of PLAY OFFLINE. The screen then has to promise neither
// prize money nor XP, yet still lead into a match.
TEST(QuickGame, OfflineKicksOffWithoutAPrize) {
    GameDriver game(WithMenus(kNowhere));
    AnswerTheGate(game);
    OpenQuickGame(game);
    EXPECT_TRUE(game.Shows("GO ONLINE TO EARN PRIZE MONEY"));
    EXPECT_FALSE(game.Shows("XP"));
    PlayQuickGame(game);
    EXPECT_EQ(GameProfile::Instance()->returnToMenuAfterGame, "MenuMatchResult");
}

TEST(QuickGame, ANewcomerStartsOnEasyOverFourMinutesAndKeepsWhatTheyChooseLater) {
    GameDriver game(WithMenus(kNowhere));
    AnswerTheGate(game);
    // The ASSERT inside leaves only the lambda, so both calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto openSettings = [&] {
        OpenQuickGame(game);
        game.Tap("NEXT");
        ASSERT_TRUE(game.RunUntil([&] { return FindMenu<MenuGameSettings>()->IsInteractable(); }));
    };
    ASSERT_NO_FATAL_FAILURE(openSettings());
    EXPECT_EQ(GameProfile::Instance()->gameSettingDifficultyLevel, 0) << "Easy";
    EXPECT_EQ(GameProfile::Instance()->gameSettingMatchTime, 1) << "4 minutes";

    game.Tap("HARD");
    game.Tap("8 MIN");
    // No match is started here: leaving by the back button has to be enough for the choice to
    // survive the restart.
    FindMenu<MenuGameSettings>()->OnBackClicked();
    game.Restart();
    AnswerTheGate(game);
    ASSERT_NO_FATAL_FAILURE(openSettings());
    // HARD is 2 and 8 MIN is 3, both different from the newcomer's 0 and 1, so falling back to the
    // defaults cannot pass for remembering.
    EXPECT_EQ(GameProfile::Instance()->gameSettingDifficultyLevel, 2);
    EXPECT_EQ(GameProfile::Instance()->gameSettingMatchTime, 3);
}

// Moves the home side to another league and the away side to another team of its own league. A
// mix-up of the two sides' stored values would therefore show.
TEST(QuickGame, RemembersEachSidesLeagueAndTeamAtTheNextStart) {
    GameDriver game(WithMenus(kNowhere));
    AnswerTheGate(game);
    // A pointer, because the restart builds the menus anew and it then has to be set to the new
    // screen.
    MenuQuickGame* screen = &OpenQuickGame(game);
    const DivisionList leagues = GameProfile::Instance()->GetQuickGameDefinitions();
    ASSERT_GE(leagues.size(), 2u);
    game.Tap(leagues[1]->name);
    game.RunSeconds(0.5f);
    const std::string homeLeague = leagues[1]->itemName, awayLeague = leagues[0]->itemName;
    // Confirms that the tap on the league's name reached the home side, on which the rest of the
    // test builds.
    EXPECT_EQ(screen->home.selectedLeague->divisionDefinition->itemName, homeLeague);
    screen->away.picker->panelTeamSelect->TurnPage(2);
    game.RunSeconds(1);
    // The ids are copied as strings before the restart, as the definitions they come from do not
    // outlive it.
    const std::string awayTeam = TeamOf(screen->away).uniqueID;
    const std::string homeTeam = TeamOf(screen->home).uniqueID;

    game.Restart();
    AnswerTheGate(game);
    screen = &OpenQuickGame(game);
    // The content is loaded anew, so it is told by its names.
    EXPECT_EQ(screen->home.selectedLeague->divisionDefinition->itemName, homeLeague);
    EXPECT_EQ(screen->away.selectedLeague->divisionDefinition->itemName, awayLeague);
    EXPECT_EQ(TeamOf(screen->home).uniqueID, homeTeam);
    EXPECT_EQ(TeamOf(screen->away).uniqueID, awayTeam);
}

TEST(QuickGame, KeysAloneTurnTheTeamsAndKickOff) {
    GameDriver game(WithMenus(kNowhere));
    AnswerTheGate(game);
    MenuQuickGame& screen = OpenQuickGame(game);
    // Waits after each key, so that a turning page or a moving selection has come to rest before
    // the next check or key.
    const auto press = [&](Key key) {
        game.Press(key);
        game.RunSeconds(0.6f);
    };
    const DivisionList leagues = GameProfile::Instance()->GetQuickGameDefinitions();
    // Puts the selection on the home side's league row by hand, to give the arrow keys a known
    // starting point.
    Selection::Get().Select(&screen.home.picker->panelLeagueSelect->selectable->GetNode());
    press(Key::Right);
    // A new player starts in the first league, so Right has to reach the entry at 1 and Left the
    // one at 0 again.
    EXPECT_EQ(screen.home.selectedLeague->divisionDefinition, leagues[1]);
    press(Key::Left);
    EXPECT_EQ(screen.home.selectedLeague->divisionDefinition, leagues[0]);

    const TeamDefinition& first = TeamOf(screen.home);
    // Down moves from the league row to the team row, where the same two sideways keys now have to
    // turn teams.
    press(Key::Down);
    EXPECT_EQ(Selection::Get().Selected(),
              &screen.home.picker->panelTeamSelect->selectable->GetNode());
    press(Key::Right);
    EXPECT_NE(&TeamOf(screen.home), &first);
    press(Key::Left);
    EXPECT_EQ(&TeamOf(screen.home), &first);

    Selection::Get().Select(&screen.buttonNext->GetNode());
    press(Key::Enter);
    ASSERT_TRUE(game.RunUntil([] { return FindMenu<MenuGameSettings>()->IsInteractable(); }));
    game.RunSeconds(0.5f);
    // The test selects nothing on the settings screen. This Enter starts the match only if the
    // screen itself has put the selection on a button that leads there.
    press(Key::Enter);
    EXPECT_TRUE(game.RunUntil([] { return InStadium(); }, 900));
}

// Spoils one stored value on each side: the home side names a league that does not exist, the away
// side a team that its league lacks. Both are written before the quick-game screen opens and reads
// them.
TEST(QuickGame, AStoredTeamThatIsGoneFallsBackToTheLeaguesFirst) {
    GameDriver game(WithMenus(kNowhere));
    const DivisionList leagues = GameProfile::Instance()->GetQuickGameDefinitions();
    GameEnginePropertyList& save = GameEngineStorage::Instance()->plist;
    save.setString("QuickGame_HomeDivision", "NoSuchLeague");
    // A team is stored for each side and each league, under a key made of the side, the league's
    // itemName and "_Team". The away side has no stored league, so it opens in the first one and
    // meets this entry.
    save.setString("QuickGame_AwayDivision" + leagues[0]->itemName + "_Team", "NoSuchTeam");
    AnswerTheGate(game);
    MenuQuickGame& screen = OpenQuickGame(game);
    const TeamList& teams = leagues[0]->TeamsSortedName();
    EXPECT_EQ(screen.home.selectedLeague->divisionDefinition, leagues[0]);
    // Both sides land in the same league and may not share a team: home takes the first by sorted
    // name and away the second.
    EXPECT_EQ(&TeamOf(screen.home), teams[0]);
    EXPECT_EQ(&TeamOf(screen.away), teams[1]);
}

TEST(QuickGame, APageWithoutACardKeepsTheTeamAndItsStoredPick) {
    GameDriver game(WithMenus(kNowhere));
    AnswerTheGate(game);
    MenuQuickGame& screen = OpenQuickGame(game);
    const TeamDefinition& team = TeamOf(screen.away);
    const std::string key = "QuickGame_AwayDivision" +
                            screen.away.selectedLeague->divisionDefinition->itemName + "_Team";
    // Stores the pick explicitly, so the check below does not depend on whether opening the screen
    // has already written it.
    GameEngineStorage::Instance()->plist.setString(key, team.uniqueID);
    // A null card stands for a page that shows no team. It must change neither the selection nor
    // the stored id, and must not lock the NEXT button.
    screen.OnTeamSelected(screen.away, nullptr);
    EXPECT_EQ(&TeamOf(screen.away), &team);
    EXPECT_EQ(GameEngineStorage::Instance()->plist.getString(key, ""), team.uniqueID);
    EXPECT_TRUE(screen.buttonNext->IsInteractable());
}

TEST(QuickGame, AnExpiredSessionSendsThePlayerToTheTitleScreenToLogInAgain) {
    GameDriver game(WithMenus());
    AnswerTheGate(game);
    OpenQuickGame(game);
    // The two seconds with a valid session show that the screen does not leave by itself, so the
    // change below can be put down to the flag.
    game.RunSeconds(2);
    ASSERT_TRUE(FindMenu<MenuQuickGame>()->IsOpen()) << "a valid session stays";
    // Only the flag is set and no method is called, so the open screen has to notice it while it
    // runs.
    PlayerAccount::Instance()->invalidSession = true;
    EXPECT_TRUE(game.RunUntil([&] { return Menus().menuMain->IsOpen(); }, 300));
}

TEST(QuickGame, TwoPlayersNeedTwoControllers) {
    GameDriver game(WithMenus(kNowhere));
    AnswerTheGate(game);
    OpenQuickGame(game);
    game.Tap("1 PLAYER");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("2 PLAYER MODE"); }));
    // The refusal has to leave the number of players at 1, which is also why the button still
    // reads 1 PLAYER when it is tapped again.
    EXPECT_EQ(GameProfile::Instance()->selectedNumberOfPlayers, 1);
    game.Tap("OK");
    game.RunSeconds(0.5f);

    // With two gamepads plugged in, the same tap that was refused before is accepted.
    game.PlugGamepad();
    game.PlugGamepad();
    game.Tap("1 PLAYER");
    game.RunSeconds(0.5f);
    EXPECT_EQ(GameProfile::Instance()->selectedNumberOfPlayers, 2);
    EXPECT_TRUE(game.Shows("PLAY AGAINST EACH OTHER USING TWO CONTROLLERS"));
}

TEST(SeasonRoad, ReachesAMatchWithTheSeasonsDifficultyFixedAndTheMatchTimeFree) {
    GameDriver game(WithMenus(kNowhere));
    AnswerTheGate(game);
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedGameModeDefinition = profile.GetGameModeDefinition(GameMode::League);
    Menus().ShowMenu(FindMenu<MenuSeasonSelect>());
    ASSERT_TRUE(game.RunUntil([] { return FindMenu<MenuSeasonSelect>()->IsInteractable(); }));
    game.Tap("NEXT");
    game.Tap("START");
    game.Tap("PLAY");
    MenuGameSettings& settings = *FindMenu<MenuGameSettings>();
    ASSERT_TRUE(game.RunUntil([&] { return settings.IsInteractable(); }));

    // The expected level is asked of the season manager for the division that was selected on the
    // way, so the test holds whatever level that division has.
    const int seasonDifficulty =
        SeasonManager::Instance()->getSeasonDifficulty(*profile.selectedDivisionDefinition);
    EXPECT_EQ(profile.gameSettingDifficultyLevel, seasonDifficulty);
    int shownLevels = 0;
    for (const auto& button : settings.panelOptions->buttonsDifficulty) {
        // An active button adds 1. Just one level may be visible, and no button, hidden or shown,
        // may be interactable: the level is there to read, not to choose.
        shownLevels += button->GetNode().IsActiveSelf();
        EXPECT_FALSE(button->IsInteractableSelf());
    }
    EXPECT_EQ(shownLevels, 1);
    game.Tap("8 MIN");
    EXPECT_EQ(profile.gameSettingMatchTime, 3);
    game.Tap("PLAY");
    ASSERT_TRUE(game.RunUntil([] { return InStadium(); }, 900));
    EXPECT_NE(profile.selectedDivisionDefinition, nullptr);
}

TEST(GameSettings, AnEventFixesTheDifficultyAndTheMatchTime) {
    GameDriver game(WithMenus(kNowhere));
    AnswerTheGate(game);
    // Opens the settings once without an event, so that the second opening below also proves that
    // they take up an event which was set in the meantime.
    OpenQuickGame(game).OnNextClicked();
    auto event = std::make_shared<EventConfiguration>();
    event->Difficulty = 3;
    // Despite its name this works as a position, like gameSettingMatchTime: the 2 arrives there as
    // 2, whereas the 2 MIN button would give 0.
    event->Minutes = 2;
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedEventConfiguration = event;
    MenuGameSettings& settings = *FindMenu<MenuGameSettings>();
    // Goes back to the quick game first, so that showing the settings is a real opening and not a
    // call on the screen already shown.
    Menus().ShowMenu(FindMenu<MenuQuickGame>());
    game.RunSeconds(0.5f);
    Menus().ShowMenu(&settings);
    ASSERT_TRUE(game.RunUntil([&] { return settings.IsInteractable(); }));
    EXPECT_EQ(profile.gameSettingDifficultyLevel, 3);
    EXPECT_EQ(profile.gameSettingMatchTime, 2);
    // Takes either list of buttons and returns how many are visible. It returns a value, so the
    // check inside has to be an EXPECT.
    const auto shown = [](const auto& buttons) {
        int count = 0;
        for (const auto& button : buttons) {
            count += button->GetNode().IsActiveSelf();
            EXPECT_FALSE(button->IsInteractableSelf());
        }
        return count;
    };
    EXPECT_EQ(shown(settings.panelOptions->buttonsDifficulty), 1);
    EXPECT_EQ(shown(settings.panelOptions->buttonsMatchTime), 1);
}

TEST(GameSettings, LightsAnEnergyIconForEachPointOfEnergy) {
    GameDriver game(WithMenus());
    AnswerTheGate(game);
    MenuQuickGame& quickGame = OpenQuickGame(game);
    quickGame.OnNextClicked();
    game.RunSeconds(1);
    PanelOptions& options = *FindMenu<MenuGameSettings>()->panelOptions;
    ASSERT_TRUE(PlayerAccount::Instance()->UseEnergySystem());
    // Sets the balance in the local profile only; the icons follow when UpdateEnergy is called.
    PlayerAccount::Instance()->userProfile.userVirtualCurrency["EN"] = 3;
    options.UpdateEnergy();
    int lit = 0;
    for (const Handle<Image>& icon : options.imagesEnergy) {
        // Counts an icon only if it is both visible and in the active colour, so dimmed ones do
        // not add to the three.
        lit += icon->GetNode().IsActiveSelf() && icon->GetColor() == options.colorEnergyActive;
    }
    EXPECT_EQ(lit, 3);
    EXPECT_TRUE(options.buttonEnergyReload->GetNode().IsActiveSelf())
        << "energy is bought in the shop";
    EXPECT_FALSE(options.labelEnergyUntil->GetNode().IsActiveSelf());

    // Out of energy, the player is sent to the shop's game passes, and nowhere else in it.
    PlayerAccount::Instance()->userProfile.userVirtualCurrency["EN"] = 0;
    options.UpdateEnergy();
    game.Tap("PLAY");
    MenuShop& shop = *FindMenu<MenuShop>();
    ASSERT_TRUE(game.RunUntil([&] { return shop.IsInteractable(); }));
    // PLAY must not open the prepare-match screen without energy, since that screen starts the
    // match by itself after a second.
    EXPECT_FALSE(FindMenu<MenuPrepareMatch>()->IsOpen());
    EXPECT_TRUE(game.Shows("GAME PASSES"));
    EXPECT_FALSE(CanTap("Tab COINS"));
    EXPECT_TRUE(shop.doMenuBackAfterCollect);
    // Escape leads from the shop back to the settings the player came from, so the chosen match is
    // not lost.
    game.Press(Key::Escape);
    EXPECT_TRUE(game.RunUntil([&] { return FindMenu<MenuGameSettings>()->IsInteractable(); }));
}

TEST(GameSettings, ShowsTheEnergyAgainOnceThePlayerIsBackOnline) {
    GameDriver game(WithMenus());
    AnswerTheGate(game);
    PlayerAccount& account = *PlayerAccount::Instance();
    // Returns whether the energy panel is shown after a fresh opening. Both calls use the same
    // menus, so a panel hidden by the first has to be brought back by the second.
    const auto openSettings = [&] {
        OpenQuickGame(game).OnNextClicked();
        MenuGameSettings& settings = *FindMenu<MenuGameSettings>();
        EXPECT_TRUE(game.RunUntil([&] { return settings.IsInteractable(); }));
        return settings.panelOptions->panelEnergy->IsActiveSelf();
    };
    account.InvalidateSession();
    // A raised flag would send the quick-game screen to the title. Clearing it leaves a player who
    // is logged out but can still reach the settings.
    account.invalidSession = false;
    EXPECT_FALSE(openSettings()) << "offline no energy is used";

    account.Login();
    // The login is answered later, so the test waits for it before it asks about energy.
    ASSERT_TRUE(game.RunUntil([&] { return account.IsUserLoggedIn(); }));
    ASSERT_TRUE(account.UseEnergySystem());
    EXPECT_TRUE(openSettings());
}

/// Opens the prepare-match screen for the selection that the quick game has made.
MenuPrepareMatch& OpenPrepareMatch(GameDriver& game) {
    MenuQuickGame& quickGame = OpenQuickGame(game);
    // NEXT is needed to hand over the pairing. The screen is then shown directly, without PLAY,
    // and returned without waiting, so that tests can time what happens from its opening.
    quickGame.OnNextClicked();
    game.RunSeconds(0.5f);
    MenuPrepareMatch& screen = *FindMenu<MenuPrepareMatch>();
    Menus().ShowMenu(&screen);
    return screen;
}

TEST(PrepareMatch, ARefusedStartGoesBackAndAFailedOneToTheTitleScreen) {
    struct Case {
        const char* what;
        std::function<void(BackendSpy&)> answer;
        // A function and not a pointer, because the table is built before any driver exists and
        // each case gets its own menus.
        std::function<Menu*()> leadsTo;
        // Whether returnToMenuAfterGame outlives the unsuccessful start.
        bool keepsReturn;
    };
    const Case cases[] = {
        {"short of coins",
         [](BackendSpy& spy) {
             // A refusal is a regular answer that carries a field for what is lacking. In the last
             // case the call itself fails, which leads to the title screen instead.
             spy.Return("StartMatch", {{"InsufficientFunds", 10}});
         },
         [] { return FindMenu<MenuGameSettings>(); }, true},
        {"short of energy",
         [](BackendSpy& spy) {
             spy.Return("StartMatch", {{"InsufficientEnergy", 1}});
         },
         [] { return FindMenu<MenuGameSettings>(); }, true},
        {"failed", [](BackendSpy& spy) { spy.Refuse("StartMatch", 1000); },
         [] { return static_cast<Menu*>(Menus().menuMain.Get()); }, false},
    };
    for (const Case& c : cases) {
        GameDriver game(Spied());
        AnswerTheGate(game);
        c.answer(BackendSpy::Current());
        OpenPrepareMatch(game);
        // A marker to recognise afterwards. A refused start keeps "Earlier", so empty() is false
        // and equals !true; a failed start clears it, so empty() is true and equals !false.
        GameProfile::Instance()->returnToMenuAfterGame = "Earlier";
        ASSERT_TRUE(game.RunUntil([&] { return c.leadsTo()->IsOpen(); })) << c.what;
        // Two more seconds give a stadium that was loading in spite of the answer the time to
        // appear.
        game.RunSeconds(2);
        EXPECT_FALSE(InStadium()) << c.what;
        EXPECT_FALSE(Menus().CurrentMenu->IsSpinnerActive()) << c.what;
        EXPECT_EQ(GameProfile::Instance()->returnToMenuAfterGame.empty(), !c.keepsReturn) << c.what;
    }
}

TEST(PrepareMatch, ShowsThePairingForASecondBeforeTheServerIsAsked) {
    GameDriver game(Spied());
    AnswerTheGate(game);
    OpenPrepareMatch(game);
    // The checks at 0.9 and 1.1 seconds enclose the one-second wait: no call and no spinner before
    // it, one call just after it.
    game.RunSeconds(0.9f);
    const std::vector<std::string>& tips = GameProfile::Instance()->tips;
    ASSERT_FALSE(tips.empty());
    EXPECT_TRUE(std::ranges::any_of(tips, [&](const auto& tip) { return game.Shows(tip); }))
        << "a tip to read meanwhile";
    EXPECT_TRUE(BackendSpy::Current().FieldsOf("StartMatch").empty());
    EXPECT_FALSE(Menus().CurrentMenu->IsSpinnerActive());
    game.RunSeconds(0.2f);
    EXPECT_EQ(BackendSpy::Current().FieldsOf("StartMatch").size(), 1u);
    EXPECT_TRUE(game.RunUntil([] { return InStadium(); }, 300));
}

TEST(PrepareMatch, LeavingBeforeTheStartLoadsNoStadium) {
    GameDriver game(WithMenus(kNowhere));
    AnswerTheGate(game);
    OpenPrepareMatch(game);
    // Half a second lies within the wait before the start. The three seconds that follow run well
    // past it, so a start that was still pending after leaving would be seen.
    game.RunSeconds(0.5f);
    Menus().ShowMenu(FindMenu<MenuQuickGame>());
    game.RunSeconds(3);
    EXPECT_FALSE(InStadium());
}

TEST(PrepareMatch, AnEventLoadsTheStadiumOnlyOnceItsFeeIsCounted) {
    GameDriver game(Spied());
    AnswerTheGate(game);
    // The server agrees at once, long before the fee is counted out.
    BackendSpy::Current().Return("StartMatch", Json::object());
    auto event = std::make_shared<EventConfiguration>();
    event->Fee = 50;
    event->Prize = 200;
    MenuQuickGame& quickGame = OpenQuickGame(game);
    quickGame.OnNextClicked();
    // Set after NEXT but before the prepare-match screen is shown, which is where the fee is
    // counted out.
    GameProfile::Instance()->selectedEventConfiguration = event;
    game.RunSeconds(0.5f);
    MenuPrepareMatch& screen = *FindMenu<MenuPrepareMatch>();
    Menus().ShowMenu(&screen);
    // Late enough for the server to have been asked, early enough for the fee still to be
    // counting.
    game.RunSeconds(1.5f);
    game.Press(Key::Escape);
    EXPECT_TRUE(screen.IsOpen()) << "the cancel key does not leave while paying";
    EXPECT_TRUE(screen.paymentInProgress);
    EXPECT_EQ(BackendSpy::Current().FieldsOf("StartMatch").size(), 1u) << "asked while paying";
    // By now 3.5 seconds have passed since the opening, at least two of them since the call, so it
    // is the count and not the answer that holds the stadium back.
    game.RunSeconds(2);
    EXPECT_FALSE(InStadium()) << "the count takes three seconds";
    EXPECT_TRUE(game.RunUntil([] { return InStadium(); }, 300));
}

TEST(PanelOptions, CountsDownUnlimitedEnergyInDaysAndClockTime) {
    struct Case {
        int seconds;
        const char* text;
    };
    constexpr int kDay = 24 * 3600;
    // With 86400 seconds to a day, 183600 gives two days and three hours, and 86461 one day and 61
    // seconds, with Day in the singular. One second short of a day, the day part is left out
    // altogether. The function is static and needs no driver.
    for (auto c : {Case{2 * kDay + 3 * 3600, "UNLIMITED: EXPIRES IN 2 Days, 03:00:00"},
                   {kDay + 61, "UNLIMITED: EXPIRES IN 1 Day, 00:01:01"},
                   {kDay - 1, "UNLIMITED: EXPIRES IN 23:59:59"},
                   {5, "UNLIMITED: EXPIRES IN 00:00:05"}}) {
        EXPECT_EQ(PanelOptions::UnlimitedEnergyText(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace dravelin
