/*
 * Opens the hall of fame menu in a loaded season scene and checks what it shows for the shipped
 * trophies. Tests first change trophies or the player's statistics, then open the hall, and then
 * read category labels, listed tiles and controller links. Selecting a category refills one shared
 * panel, so what the panel holds depends on the category selected last.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "support/game_driver.h"
#include "support/season_scene.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

/// The hall of fame over the shipped trophies, in a scene of its own.
class HallOfFame : public testing::Test {
protected:
    HallOfFame() {
        LoadSeasonScene(game);
        hall = FindMenu<MenuHallOfFame>();
    }

    static GameProfile& Profile() { return *GameProfile::Instance(); }
    static MenuManager& Menus() {
        return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager());
    }

    // Called after a test has changed its trophies, so that the menu shows the changes.
    void Open() { ShowAfresh(game, *hall); }
    TrophyOverviewNode& Category(const std::string& key) const {
        return *hall->dictTrophyOverview.at(key);
    }
    // Selects the category as a player would and reads the tiles in their order on the panel. The
    // selection stays in place afterwards.
    std::vector<TrophyDefinition*> Listed(const std::string& key) const {
        hall->SelectTrophyOverview(Category(key));
        std::vector<TrophyDefinition*> trophies;
        for (Node* node : hall->nodePanel->Children()) {
            trophies.push_back(node->Get<NodeTrophy>()->trophyDefinition);
        }
        return trophies;
    }
    // Compares the whole filter text, so a trophy filed under "Goals, wins" belongs to neither
    // category here. Tests that alter a filter collect their lists beforehand.
    static std::vector<TrophyDefinition*> OfCategory(const std::string& key) {
        std::vector<TrophyDefinition*> trophies;
        for (TrophyDefinition* trophy : Profile().trophyDefinitions) {
            if (trophy->trophyCategoryFilter == key) trophies.push_back(trophy);
        }
        return trophies;
    }

    GameDriver game;
    MenuHallOfFame* hall = nullptr;
};

TEST_F(HallOfFame, CountsEachCategoryByItsWholeKeyAndListsWhatNamesIt) {
    const std::vector<TrophyDefinition*> goals = OfCategory("Goals");
    const std::vector<TrophyDefinition*> wins = OfCategory("Wins");
    ASSERT_GE(goals.size(), 2u);
    ASSERT_GE(wins.size(), 2u);
    TrophyDefinition& shared = *goals.front();
    // Names two categories, the second in lower case. Listing goes by each name regardless of
    // case, while the counts go by the whole text: with 5 goal trophies the label reads "0 / 4",
    // yet the list for "Goals" still contains this one.
    shared.trophyCategoryFilter = "Goals, wins";
    Open();

    EXPECT_TRUE(Category("Goals").isSelected());
    EXPECT_EQ(Category("Goals").labelState->GetText(), fmt::format("0 / {}", goals.size() - 1));
    EXPECT_EQ(Category("Wins").labelState->GetText(), fmt::format("0 / {}", wins.size()));
    EXPECT_THAT(Listed("Goals"), testing::Contains(&shared));
    EXPECT_THAT(Listed("Wins"), testing::Contains(&shared));
    EXPECT_EQ(Listed("Wins").size(), wins.size() + 1);
    // The index follows from the last Listed call, which selected "Wins".
    EXPECT_EQ(hall->GameEngineSnapScrollViewGetSelectedIndex(*hall->scrollViewTrophyOverview), 1);
}

TEST_F(HallOfFame, WonTrophiesComeFirstInFullColour) {
    // The last of its category, so that it can lead the list only by having been won.
    TrophyDefinition& won = *OfCategory("Wins").back();
    won.AddInstance({.ItemInstanceId = "won", .RemainingUses = 1});
    // Marks the order as stale, so that the new win can move the trophy to the front.
    Profile().trophySortingDirty = true;
    Open();

    EXPECT_EQ(Category("Wins").labelState->GetText(),
              fmt::format("1 / {}", OfCategory("Wins").size()));
    const std::vector<TrophyDefinition*> listed = Listed("Wins");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), &won);
    const NodeTrophy& first = *hall->nodePanel->Child(0).Get<NodeTrophy>();
    // Only one trophy was won, so the second tile shows the locked look.
    const NodeTrophy& second = *hall->nodePanel->Child(1).Get<NodeTrophy>();
    EXPECT_EQ(first.imageTrophy->GetColor(), kWhite);
    EXPECT_FALSE(first.imageLocked->GetNode().IsActiveSelf());
    EXPECT_EQ(second.imageTrophy->GetColor(), NodeTrophy::kLockedColor);
    EXPECT_TRUE(second.imageLocked->GetNode().IsActiveSelf());
}

TEST_F(HallOfFame, TrophiesForLowerRanksLeaveTheHallOnceTheyAreOutgrown) {
    Profile().rankDefinition.SetRanks(std::vector<int>(20, 100));
    PlayerAccount::Instance()->userProfile.UpdateStatistics({{"XP", 1050}});
    const int rank = PlayerAccount::Instance()->userProfile.rank();
    // The rank below must also be a real one, hence more than 1.
    ASSERT_GT(rank, 1);
    const std::vector<TrophyDefinition*> daily = OfCategory("Daily");
    ASSERT_GE(daily.size(), 2u);
    // At rank 10, for example, the first trophy asks for "10" and stays, while the second asks for
    // "9" and is gone. The doubled braces are fmt's way of writing single ones.
    daily[0]->itemCustomStoreData = *CustomData::Parse(fmt::format(R"({{"Rank":"{}"}})", rank));
    daily[1]->itemCustomStoreData = *CustomData::Parse(fmt::format(R"({{"Rank":"{}"}})", rank - 1));
    Open();

    const std::vector<TrophyDefinition*> listed = Listed("Daily");
    EXPECT_THAT(listed, testing::Contains(daily[0]));
    EXPECT_THAT(listed, testing::Not(testing::Contains(daily[1])));
    // One fewer in all, so the other daily trophies are untouched by the rank.
    EXPECT_EQ(listed.size(), daily.size() - 1);
}

TEST_F(HallOfFame, ControllerMovesOverTheTrophiesAsAGridOfFour) {
    Open();
    // Six tiles make a full row, 0 to 3, and a short one, 4 and 5. The links below depend on this
    // number.
    ASSERT_EQ(Listed("Nations").size(), 6u);
    const auto tile = [&](int index) { return hall->nodePanel->Child(index).Get<Selectable>(); };
    const auto links = [&](int index) -> const GameEngineFocusable& {
        return *hall->nodePanel->Child(index).Get<GameEngineFocusable>();
    };
    const auto only = [](Selectable* target) { return SelectableList{target}; };
    Selectable* categories = hall->buttonTrophyOverview.Get();

    EXPECT_EQ(links(0).up, only(categories));
    EXPECT_EQ(links(3).up, only(categories));
    EXPECT_EQ(links(4).up, only(tile(0)));
    EXPECT_EQ(links(0).down, only(tile(4)));
    // Tile 6 would be below but does not exist, so the move goes to the last tile.
    EXPECT_EQ(links(2).down, only(tile(5)));
    EXPECT_EQ(links(5).down, only(tile(5)));
    // The first tile links left to itself and the last one right and down to itself, whereas the
    // inner row ends, 4 to the left and 3 to the right, have no link.
    EXPECT_EQ(links(0).left, only(tile(0)));
    EXPECT_TRUE(links(4).left.empty());
    EXPECT_EQ(links(5).left, only(tile(4)));
    EXPECT_TRUE(links(3).right.empty());
    EXPECT_EQ(links(4).right, only(tile(5)));
    EXPECT_EQ(links(5).right, only(tile(5)));
    EXPECT_EQ(categories->GetNode().Get<GameEngineFocusable>()->down, only(tile(0)));
}

}  // namespace
}  // namespace dravelin
