/*
 * Changes teams and divisions in memory, saves them into the account's player data and feeds that
 * data back in, to check what survives the round trip. Edited names, filled slots and watched
 * videos all take this way, while custom pictures go through files. Receiving data replaces what
 * is in memory, so a test has to save first what it wants to see again.
 */
#include "data/data_fixture.h"
#include "platform/system/files.h"
#include "support/pictures.h"

namespace dravelin {
namespace {

using testing::ElementsAre;

class TeamEdits : public DataTest {
protected:
    CharacterDefinition& AddOwnedCharacter(int copies) {
        auto& star = AddItem<CharacterDefinition>("Star");
        star.OnCatalogItemReceived({.IsStackable = true});
        // The copies are one stackable instance with a count, so several slots can hold the same
        // id.
        Give(star, "star-1", copies);
        return star;
    }
    static TeamDefinition& Shipped() { return *Profile().teamDefinitions.front(); }
};

using TeamLocks = DataTest;
using Trophy = DataTest;

TEST_F(TeamEdits, ComeBackFromTheBackendAndReplaceUnsavedOnes) {
    auto& star = AddOwnedCharacter(1);
    auto& team = AddTeam();
    auto& unsaved = AddTeam();
    // Setting the default name is no edit. That is why the edited name is empty again after
    // loading, although the record holds Team 01.
    team.SetNameTeam("Team 01");
    EXPECT_FALSE(team.isCustomized());
    team.SetNameShort("FCX");
    team.players[3].SetPlayerName("Max");
    team.players[3].SetNo(9);
    team.players[9].Assign("star-1");
    Teams().SaveTeam(team);
    EXPECT_THAT(Account().playerData.at("Team_T01").Value,
                testing::StartsWith(R"({"Name":"Team 01","Short":"FCX","VideosWatched":0,)"
                                    R"("Players":[{"No":0,"Name":"","InstanceID":""},)"));

    team.SetNameTeam("Lost");
    team.players[9].SetInstanceID("");
    unsaved.SetNameShort("OWN");
    // Loading drops whatever was not saved: the name Lost and the emptied slot go back, and the
    // team without a record loses its edit. The star must still count as deployed once, not twice.
    Account().OnUserDataReceived(Account().playerData, {});
    EXPECT_EQ(team.nameTeamEdited_, "");
    EXPECT_EQ(team.players[2].playerName(), "Dravelin FCX");
    EXPECT_EQ(team.players[3].playerName(), "Max");
    EXPECT_EQ(team.players[3].no(), 9);
    EXPECT_EQ(team.players[9].playerName(), "Star");
    EXPECT_EQ(star.deployedInstances, 1);
    EXPECT_FALSE(unsaved.isCustomized());
}

TEST_F(TeamEdits, SurviveAMalformedRecordOfAnotherTeam) {
    auto& broken = AddTeam();
    auto& sound = AddTeam();
    const LogCapture log;
    // A player list of the wrong type spoils the whole record, so even its valid short name is not
    // taken over. The id that matches no team is passed over without an error.
    Account().OnUserDataReceived({{"Team_GONE", {"{}"}},
                                  {"Team_T01", {R"({"Short": "BAD", "Players": 7})"}},
                                  {"Team_T02", {R"({"Short": "OK", "Players": [{"No": 13}]})"}}},
                                 {});
    EXPECT_FALSE(broken.isCustomized());
    EXPECT_EQ(sound.nameShort(), "OK");
    EXPECT_EQ(sound.players[0].no(), 13);
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("Team_T01")));
}

TEST_F(TeamEdits, AreSavedOncePerTeamAndAlwaysReportBack) {
    auto& team = AddTeam();
    int done = 0;
    Teams().SaveTeams({}, [&] { ++done; });
    EXPECT_EQ(done, 0);
    Account().failsUpdates = true;
    // The team given twice goes into the update once, which makes 2 entries, and the callback runs
    // although the update fails. For the empty list above it does not run.
    Teams().SaveTeams({&team, &AddTeam(), &team}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_THAT(Account().updates, ElementsAre(testing::SizeIs(2)));

    Account().updates.clear();
    Teams().CreateTestData();
    EXPECT_EQ(Account().playerData.size(), Profile().teamDefinitions.size());
    EXPECT_THAT(Account().updates, testing::Each(testing::SizeIs(testing::Le(10))));
}

TEST_F(TeamEdits, DeployNoMoreCharactersThanAreOwned) {
    auto& star = AddOwnedCharacter(3);
    auto& team = AddTeam();
    for (const int slot : {1, 2}) team.players[slot].Assign("star-1");
    EXPECT_EQ(star.deployableCount(), 1);
    // Revoking uses up a copy: 3 become 2, and with slot 2 still filled, 1 can be deployed.
    team.players[1].Revoke();
    EXPECT_EQ(star.RemainingUses(), 2);
    EXPECT_EQ(star.deployableCount(), 1);

    // Slots 2, 3 and 4 now share 2 remaining uses, so the update has to take the star out of one.
    // Slot 4 loses it, and the team is saved.
    for (const int slot : {3, 4}) team.players[slot].Assign("star-1");
    Account().UpdateDeployedPlayers();
    EXPECT_TRUE(team.players[3].IsPurchased());
    EXPECT_FALSE(team.players[4].IsPurchased());
    EXPECT_TRUE(Account().playerData.contains("Team_T01"));

    star.RemoveAllInstances();
    // The item is gone by now, and the slot has to be cleared all the same.
    team.players[3].Revoke();
    EXPECT_EQ(team.players[3].instanceID(), "");
}

TEST_F(TeamEdits, CharactersAddBonusPointsToTheirLine) {
    auto& star = AddOwnedCharacter(3);
    auto& team = AddTeam();
    for (const int slot : {0, 7, 8}) team.players[slot].Assign("star-1");
    struct Case {
        float skill;
        int goal, defense, offense;
    };
    // The keeper's bonus follows the skill itself, with 0.5 giving 0. The values for the two lines
    // match a quarter and a half of the skill, rounded, but at least 1 once there is any: 14 / 4 =
    // 3.5 gives 4, and 5 / 2 = 2.5 gives 2.
    for (const auto c : {Case{0, 0, 0, 0}, {0.5f, 0, 1, 1}, {5, 5, 1, 2}, {14, 14, 4, 7}}) {
        star.attributeSkill.value = c.skill;
        EXPECT_EQ(std::tuple(team.GetStatsDeltaGoal(), team.GetStatsDeltaDefense(),
                             team.GetStatsDeltaOffense()),
                  std::tuple(c.goal, c.defense, c.offense));
    }
}

TEST_F(TeamEdits, ACopyIsIndependentAndHasNoBoughtCharacters) {
    AddOwnedCharacter(1);
    auto& team = AddTeam();
    team.players[5].Assign("star-1");
    const auto copy = team.Copy();
    copy->SetNameShort("CPY");
    // Default player names are built from the short name of their team, so this fails if the
    // copied players still belong to the original or kept the star.
    EXPECT_EQ(copy->players[5].playerName(), "Dravelin CPY");
    EXPECT_EQ(team.players[4].playerName(), "Dravelin T01");
    EXPECT_TRUE(team.players[5].IsPurchased());
}

TEST_F(TeamEdits, CustomLogoAndKitOutlastARestartUntilTheyAreReset) {
    const Vec2i customSize{3, 2};
    const auto logoFile = folder / "logo.png";
    const auto kitFile = TeamDefinition::CustomDressPath(*Shipped().materialDresses[kAwayKit]);
    SavePng(Picture(customSize), logoFile);
    SavePng(Picture(customSize), kitFile);
    ASSERT_TRUE(ReplaceFile(folder / "junk.png", AsBytes("junk")));
    Shipped().LoadCustomLogo(logoFile);
    // A file that is no picture must leave the logo loaded before in place.
    Shipped().LoadCustomLogo(folder / "junk.png");

    Restart();
    TeamDefinition& team = Shipped();
    team.SetSelectedMaterialTeam2(team.materialDresses[kAwayKit]);
    EXPECT_EQ(team.logo()->Size(), customSize);
    EXPECT_EQ(team.selectedMaterialTeam2()->texture->Size(), customSize);
    EXPECT_NE(team.materialDresses[kHomeKit]->texture->Size(), customSize);

    team.ResetCustomize();
    EXPECT_FALSE(team.isCustomized());
    // The files have to go too, or the next start could pick them up again.
    EXPECT_FALSE(exists(logoFile) || exists(kitFile));
    EXPECT_EQ(team.logo()->Name(), team.logoDefaultPath);
}

TEST_F(TeamEdits, ADivisionHasItsOwnNameAndBall) {
    auto& division = AddDivision({});
    division.SetSeasonName("Test");
    EXPECT_FALSE(division.isCustomized());
    SavePng(Picture({2, 2}), folder / "ball.png");
    division.LoadCustomBall(folder / "ball.png");
    EXPECT_TRUE(division.ballTexture() && !division.logo() && division.isCustomized());

    division.SetSeasonName("Mine");
    Seasons().SaveDivisionConfiguration(division);
    division.ResetCustomize();
    EXPECT_FALSE(division.isCustomized());
    Account().OnUserDataReceived(Account().playerData, {});
    EXPECT_EQ(Profile().GetDivisionByName("Mine"), &division);
    EXPECT_EQ(Profile().GetDivisionByID("Test"), &division);
}

TEST_F(TeamLocks, OpenWithVideosButNeverOffline) {
    TeamDefinition& team = *AddDivision({}).teams[0];
    ReceiveTitleData({{"Divisions", R"({"Test": {"VideoLockCountPerTeam": 3}})"}});
    Teams().WatchedVideo(team);
    EXPECT_TRUE(Teams().IsTeamLocked(team));
    EXPECT_EQ(Teams().GetUnlockString(team), "2 LEFT");
    Teams().WatchedVideo(team);
    Teams().WatchedVideo(team);
    // Puts the stored counts in place of those in memory, so the lock opens only if the views were
    // saved.
    Account().OnUserDataReceived(Account().playerData, {});
    EXPECT_FALSE(Teams().IsTeamLocked(team));

    Account().loggedIn = false;
    EXPECT_TRUE(Teams().IsTeamLocked(team));
    EXPECT_EQ(Teams().GetUnlockString(team), "");
}

TEST_F(TeamLocks, OpenOnceForTheTeamsThatWereUsedBefore) {
    const TeamList teams = AddDivision({.teams = 3}).teams;
    Save().setString("QuickGame_AwayDivision", "Test");
    // The key contains the division's id from the line above, so both entries are needed to find
    // T03.
    Save().setString("QuickGame_AwayDivisionTest_Team", "T03");
    Teams().UpdateUnlockTeamsOnce({{"Team_T01", {}}, {"Team_GONE", {}}});
    EXPECT_EQ(teams[0]->videosWatched, 100);
    EXPECT_EQ(teams[1]->videosWatched, 0);
    EXPECT_EQ(teams[2]->videosWatched, 100);
    EXPECT_EQ(Account().updates.size(), 2u);
}

TEST_F(Trophy, TakesItsRulesFromTheCatalogAndShowsEditedNames) {
    auto& division = AddDivision({});
    division.teams[0]->SetNameShort("FCX");
    auto& trophy = AddItem<TrophyDefinition>("trophy");
    trophy.OnCatalogItemReceived(
        {.DisplayName = "Scorer t01",
         .Description = "Score [param] goals with [team], as T01 did",
         .CustomData =
             R"({"Team": "T01", "Parameter": 50, "Difficulty": "Hard", "Type": "windivision"})"});
    EXPECT_EQ(trophy.difficulty, TrophyDifficulty::Hard);
    // The placeholders are filled in either way, but the id T01 in the running text changes only
    // in the call with both flags set.
    EXPECT_EQ(trophy.GetTrophyDescription(false, false), "Score 50 goals with FCX, as T01 did");
    EXPECT_EQ(trophy.GetTrophyDescription(true, true), "SCORE 50 GOALS WITH FCX, AS FCX DID");
    EXPECT_EQ(trophy.GetHeader(), "SCORER FCX");

    trophy.OnCatalogItemReceived(
        {.CustomData = R"({"Type": "WinDivision", "Division": "Test", "Team": "?"})"});
    EXPECT_EQ(trophy.GetHeader(), "TEST FCX");
}

}  // namespace
}  // namespace dravelin
