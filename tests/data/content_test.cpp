/*
 * Checks the shipped game content by using it, and checks that faulty content is refused. The
 * tests start from the profile that DataTest sets up and look through its definitions for
 * pictures, names, order and locks. The division test goes further: it plays whole seasons through
 * the season manager and passes the saved state through the recording account after the rounds.
 * The last test works on a temporary copy of the content folders, adds one bad record at a time
 * and expects the loader to throw an error that tells where and why.
 */
#include <set>

#include "data/content/content_loader.h"
#include "data/data_fixture.h"
#include "data/definitions/enum_names.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using ShippedContent = DataTest;
using BrokenContent = DataTest;

// The helpers that assert return void, as gtest's fatal assertions require. Such an assertion
// leaves only the function it stands in, so callers wrap these helpers in ASSERT_NO_FATAL_FAILURE
// to stop as well.
class ShippedDivisions : public DataTest {
protected:
    /// Sends the season to the backend, and takes it back as the next login would.
    static void StoreAndReload(const DivisionDefinition& division) {
        // A copy taken before saving, so that the reloaded state is compared with what was there
        // and not with itself.
        const DivisionStats before = Seasons().storage.Division(division);
        Seasons().SaveDivision(division);
        // Copied out of the recorded call because the list is cleared on the next line.
        const Json sent = Account().calls.back().arguments;
        Account().calls.clear();
        // The account gets the division back under the key "Division_" plus its name, with the
        // data as JSON text. A field that is lost or changed on the way through text makes the
        // comparison below fail.
        Account().OnUserDataReceived({}, {{"Division_" + sent["DivisionName"].get<std::string>(),
                                           {sent["DivisionData"].dump()}}});
        ASSERT_EQ(Seasons().storage.Division(division), before);
    }

    // Plays a new season in which each of the user's matches ends with the given result, storing
    // and reloading after every one of those rounds.
    static void PlayToTheEnd(const DivisionDefinition& division, const TeamDefinition& user,
                             Team result) {
        Seasons().ResetSeason(division);
        Seasons().SetSeasonRunning(division, true);
        Seasons().SetSeasonTeam(division, nullptr, user);
        // A user without a match at the start gets one round simulated with no opponent and no
        // result. After that the loop insists on an opponent until the season is finished.
        if (!Seasons().getOpponent(division, user)) {
            Seasons().simuRound(division, user, nullptr, Team::NotSet, 0, 0);
        }
        // The counter keeps a season that never finishes from hanging the test. With 6 rounds and
        // a KoBestof of 1 it starts at 10, so an eleventh pass would find 0 and fail.
        for (int left = division.rounds + 4 * division.KoBestof;
             !Seasons().isSeasonFinished(division); --left) {
            const TeamDefinition* opponent = Seasons().getOpponent(division, user);
            ASSERT_TRUE(left > 0 && opponent && opponent != &user);
            // The last two arguments must agree with the result: 2 and 1 when Team1 wins, 0 and 1
            // otherwise.
            Seasons().simuRound(division, user, opponent, result, result == Team::Team1 ? 2 : 0, 1);
            ASSERT_NO_FATAL_FAILURE(StoreAndReload(division));
        }
    }

    // Without a knockout stage the first of the sorted table is champion; otherwise it is the
    // winner of the final, which may be null while nobody has the wins needed.
    static const TeamDefinition* Champion(const DivisionDefinition& division,
                                          const TeamDefinition& user) {
        if (division.KoTeams == 0) return Seasons().sortSeason(division, user).front();
        return Seasons().loadSeasonKO(division, kFinal.x, kFinal.y).Winner(WinsNeeded(division));
    }
};

TEST_F(ShippedDivisions, PlayFromTheFirstRoundToAWinner) {
    for (DivisionDefinition* division : Profile().seasonDefinitions) {
        if (division->rounds == 0 && division->KoTeams == 0) continue;
        // IsDivisionEnd takes no division, so the profile's selection has to point at the one
        // being played.
        Profile().selectedDivisionDefinition = division;
        // The last listed team wins all its matches, then the first listed team loses all of its
        // own. The first must end as champion and the second must not, so a season that crowns the
        // user regardless would fail.
        for (const auto& [user, wins] :
             {std::pair(division->teams.back(), true), {division->teams.front(), false}}) {
            SCOPED_TRACE(division->itemName + (wins ? ", winning" : ", losing"));
            ASSERT_NO_FATAL_FAILURE(
                PlayToTheEnd(*division, *user, wins ? Team::Team1 : Team::Team2));
            ASSERT_NE(Champion(*division, *user), nullptr);
            EXPECT_EQ(Champion(*division, *user) == user, wins);
            EXPECT_EQ(Profile().IsDivisionEnd(/*firstRank=*/true), wins);
        }
    }
}

TEST_F(ShippedContent, EveryTeamHasItsPicturesAndADivision) {
    std::set<std::string> kitNames;
    for (TeamDefinition* team : Profile().teamDefinitions) {
        SCOPED_TRACE(team->uniqueID);
        EXPECT_TRUE(team->logo());
        // The dress materials are read right after this call, which loads their textures.
        team->LoadDressTextures();
        for (const MaterialRef& kit : team->materialDresses) {
            // The set spans all teams, and insert reports false for a name it already holds. Two
            // kits with one name therefore fail, even when they belong to different teams.
            EXPECT_TRUE(kit->texture && kitNames.insert(kit->name).second) << kit->name;
        }
        EXPECT_TRUE(std::ranges::any_of(Profile().seasonDefinitions, [&](const auto* division) {
            return division->HasTeam(*team);
        }));
    }
}

TEST_F(ShippedContent, EveryDivisionTrophyAndSpecialCharacterHasItsPictures) {
    for (DivisionDefinition* division : Profile().seasonDefinitions) {
        EXPECT_TRUE(division->logo() && division->ballTexture() && division->spriteTrophy)
            << division->itemID;
    }
    for (const auto* item : Profile().GetUploadableCatalogItems()) {
        // Items that are always unlocked may go without a picture.
        EXPECT_TRUE(item->itemSprite || item->itemType == ItemType::AlwaysUnlocked) << item->itemID;
    }
}

TEST_F(ShippedContent, HasWhatTheCodeAsksForByName) {
    EXPECT_TRUE(Teams().GetTeamByUniqueId("GER") && Teams().GetTeamByUniqueId("BRA"));
    // GameMode::None marks the end of the loop, so a mode placed before it needs a definition in
    // the content.
    for (int mode = 0; mode < static_cast<int>(GameMode::None); ++mode) {
        EXPECT_TRUE(Profile().GetGameModeDefinition(static_cast<GameMode>(mode))) << mode;
    }
    std::set<TrophyUnlock> kinds;
    for (const auto* trophy : Profile().trophyDefinitions) kinds.insert(trophy->type);
    // The set drops repeats, so the sizes agree only if the shipped trophies use as many different
    // unlock kinds as there are names.
    EXPECT_EQ(kinds.size(), kEnumNames<TrophyUnlock>.size());

    std::vector<std::string> leagues;
    for (const League& league : Profile().rankDefinition.leagues) leagues.push_back(league.name);
    EXPECT_THAT(leagues,
                testing::ElementsAre("Rookie", "Talented", "Skilled", "Intermediate", "Seasoned",
                                     "Proficient", "Experienced", "Advanced", "Senior", "Expert"));
}

TEST_F(ShippedContent, ACountryCodeFindsItsFlagAndNoOtherPicture) {
    const CountryFlags& flags = Profile().countryFlags;
    ASSERT_TRUE(flags.GetFlagForCountryCode("AT"));
    EXPECT_EQ(flags.GetFlagForCountryCode("AT")->Name(), "flags/at");
    // A code must not be taken as a piece of a path: joined to the flags folder, "../flags/at"
    // would lead back to an existing picture.
    for (const char* code : {"", "QQ", "../flags/at"}) {
        EXPECT_FALSE(flags.GetFlagForCountryCode(code)) << code;
    }
}

TEST_F(ShippedContent, SpecialCharactersComeWeakestFirst) {
    const auto strength = [](const CharacterDefinition* character) {
        return character->attributeSpeed.value + character->attributeSkill.value +
               character->attributeShoot.value;
    };
    for (const char* category : {"Goal", "Midfield", "Strike"}) {
        // An empty list counts as sorted, so the check below would pass for a category without
        // characters.
        EXPECT_GT(Profile().GetSpecialCharacterCount(category), 0) << category;
        // Sorted by the sum of speed, skill and shoot. Equal sums may stand in either order.
        EXPECT_TRUE(std::ranges::is_sorted(Profile().GetSpecialCharacters(category), {}, strength))
            << category;
    }
}

TEST_F(ShippedContent, OfflineOnlyTheFirstQuickGameLeagueIsOpen) {
    Account().loggedIn = false;
    const DivisionDefinition& first = *Profile().GetQuickGameDefinitions().at(0);
    for (const TeamDefinition* team : Profile().teamDefinitions) {
        EXPECT_EQ(Teams().IsTeamLocked(*team), !first.HasTeam(*team)) << team->uniqueID;
    }
}

TEST_F(BrokenContent, IsRefusedWithItsFileRecordAndReason) {
    // One valid record for each Kind, in the order of the enum. The files below follow the same
    // order, so a new kind needs an entry at the same position in both.
    const Json sound[] = {
        Json::parse(
            R"({"id": "X1", "no": 997, "name": "X", "color": "#FFF", "ratings": [50, 50, 50]})"),
        Json::parse(R"({"id": "X1", "name": "X", "teams": ["GER", "BRA"], "rounds": 1})"),
        Json::parse(R"({"id": "X1", "name": "X", "unlock": "WinGame"})"),
        Json::parse(R"({"id": "X1", "name": "X"})")};
    const char* files[] = {"teams/zz.json", "definitions/divisions.json",
                           "definitions/trophies.json", "definitions/character_packs.json"};
    enum Kind { kTeam, kDivision, kTrophy, kPack };
    struct Case {
        Kind kind;
        std::string change;
        std::string reason;
    };
    // Taken from a shipped team, so the clash remains when the shipped numbers change.
    const auto usedNumber = std::to_string(Profile().teamDefinitions.front()->no);
    const Case cases[] = {
        {kTeam, R"({"id": "GER"})", "duplicate team 'GER'"},
        {kTeam, R"({"no": )" + usedNumber + "}", "X1: duplicate team number"},
        {kTeam, R"({"no": 999})", "X1: 'no' runs from 1 to 998"},
        {kTeam, R"({"id": "../X"})", "capitals and digits"},
        {kTeam, R"({"winFactor": 15})", "X1: 'winFactor'"},
        {kTeam, R"({"colour": "#FFF"})", "X1: unknown member 'colour'"},
        {kTeam, R"({"keepers": ["Nobody"]})", "X1: unknown character 'Nobody'"},
        {kDivision, R"({"teams": ["GER", "NOWHERE"]})", "X1: unknown team 'NOWHERE'"},
        {kDivision, R"({"teams": ["GER", "GER"]})", "X1: a team is listed twice"},
        {kDivision, R"({"knockoutTeams": 8})", "X1: it has too few teams"},
        {kDivision, R"({"sprite": "none"})", "X1: sprite: there is no picture"},
        {kTrophy, R"({"division": "None"})", "X1: unknown division 'None'"},
        {kTrophy, R"({"unlock": "WinsOverall"})", "X1: 'count' is missing"},
        {kTrophy, R"({"id": "GameModeOnline"})", "duplicate item 'GameModeOnline'"},
        {kPack, R"({"items": {"Nobody": 1}})", "X1: unknown item 'Nobody'"}};

    for (const auto& [kind, change, reason] : cases) {
        // A fresh copy for each case, so that a record added by one case can't cause the error
        // expected in another.
        const TemporaryFolder copy;
        for (const char* name : {"teams", "definitions"}) fs::copy(ContentPath(name), copy / name);
        Json record = sound[kind];
        // Members of the change replace those of the same name and add the rest: {"no": 999}
        // overwrites 997, while "colour" comes in beside "color".
        record.update(Json::parse(change));
        // A team goes into a new file of its own under "teams"; the other kinds are appended to
        // the shipped list.
        Json file = kind == kTeam ? Json{{"teams", Json::array()}} : ReadContentJson(files[kind]);
        (kind == kTeam ? file["teams"] : file).push_back(record);
        ASSERT_TRUE(ReplaceFile(copy / files[kind], AsBytes(file.dump())));

        // Both parts must be in one message. A duplicate of a shipped record is thus reported with
        // the file that holds the added one.
        EXPECT_THAT([&] { LoadGameContent(copy.Path()); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(HasSubstr(files[kind]), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace dravelin
