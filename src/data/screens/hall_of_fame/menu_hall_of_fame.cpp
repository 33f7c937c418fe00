/*
 * Shows the trophies by category: a row of category tiles with their unlocked counts, and a grid
 * of the selected category's trophies. Opening the menu rebuilds the tiles, counts the trophies
 * and selects the first category. Selecting, on opening or by a click, goes through
 * `SelectTrophyOverview`, which marks the tile and rebuilds the grid, and the grid's focus links
 * are then set for its new tiles. `dictTrophyOverview` finds a tile by its category filter and
 * must match what the panel holds.
 */
#include "data/screens/hall_of_fame/menu_hall_of_fame.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/audio/audio.h"
#include "framework/helpers/misc.h"
#include "menus/header/menu_header.h"
#include "platform/formats/unicode.h"
#include "platform/scene/scene.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

void MenuHallOfFame::OnCreate() {
    Menu::OnCreate();
    menuHeader = FindMenu<MenuHeader>();
    location = "HallOfFame";
    notificationsAllowed = NotificationType::Notification | NotificationType::Reward;
    // Makes this menu the one that answers `GameEngineSnapScrollViewGetSelectedIndex` for the
    // category row.
    scrollViewTrophyOverview->selectionInterface = this;
}

void MenuHallOfFame::OnMenuOpening() {
    Menu::OnMenuOpening();
    // Done on each opening, so trophies unlocked since the last visit are counted.
    BuildTrophyOverview();
}

void MenuHallOfFame::OnMenuOpened() {
    Menu::OnMenuOpened();
    SetNotificationsEnabled(true);
}

// Categories

void MenuHallOfFame::BuildTrophyOverview() {
    // The map refers to the panel's tiles, so it is emptied before they are destroyed.
    dictTrophyOverview.clear();
    nodeTrophyOverviewPanel->DestroyChildren();
    Build([this] {
        for (const auto& category : overviewDefinitionList) AddCategory(category);
    });
    scrollViewTrophyOverview->RebuildContent();

    for (const TrophyDefinition* trophy : GameProfile::Instance()->trophyDefinitions) {
        const auto found = dictTrophyOverview.find(trophy->trophyCategoryFilter);
        // A trophy whose filter has no tile is left out of the counts.
        if (found == dictTrophyOverview.end()) continue;
        ++found->second->count;
        if (trophy->unlocked()) ++found->second->unlocked;
    }
    // Has to follow the counting, since the tiles get their final numbers only there.
    for (const auto& [key, tile] : dictTrophyOverview) tile->UpdateState();
    // Needs at least one category in `overviewDefinitionList`.
    SelectTrophyOverview(*dictTrophyOverview.at(overviewDefinitionList.front().categoryFilter));
}

void MenuHallOfFame::AddCategory(const TrophyOverviewDefinition& category) {
    TrophyOverviewNode& tile = AddTrophyOverviewNode(*nodeTrophyOverviewPanel);
    tile.SetTrophyOverviewDefinition(category);
    // The clicked tile arrives as an argument, so the handler need not capture a reference to it.
    tile.onClicked = [this](TrophyOverviewNode& clicked) {
        GameEngineAudio::Instance()->Click(false);
        SelectTrophyOverview(clicked);
    };
    // Filters must be unique: for a repeated one the map keeps the first tile, and the second
    // would get neither counts nor a selection mark.
    dictTrophyOverview.emplace(category.categoryFilter, tile);
}

void MenuHallOfFame::SelectTrophyOverview(TrophyOverviewNode& tile) {
    // Goes through all tiles in the map, so that the previous selection is cleared along with
    // setting the new one.
    for (const auto& [key, other] : dictTrophyOverview) other->SetIsSelected(other.Get() == &tile);
    const TrophyOverviewDefinition& category = tile.trophyOverviewDefinition;
    BuildTrophyNodes(category.categoryFilter);
    const DivisionDefinition* division = category.divisionDefinition;
    labelTrophyDescription->SetText(
        ToUpper(division ? division->seasonName() : category.categoryDesc));
    imageCategory->SetTexture(tile.imageTrophy->GetTexture());
}

int MenuHallOfFame::GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) {
    if (&view != scrollViewTrophyOverview.Get()) return -1;
    for (const Node* node : nodeTrophyOverviewPanel->Children()) {
        // Each child is taken to be a category tile, so nothing else may be added to this panel.
        if (node->Get<TrophyOverviewNode>()->isSelected()) return node->SiblingIndex();
    }
    return -1;
}

// Trophies

void MenuHallOfFame::BuildTrophyNodes(const std::string& filter) {
    nodePanel->DestroyChildren();
    GameProfile& profile = *GameProfile::Instance();
    const int rank = PlayerAccount::Instance()->userProfile.rank();
    // Must run before the loop below, which adds the tiles in list order; unlocked trophies
    // therefore come first.
    profile.SortTrophiesUnlocked();
    Build([&] {
        for (TrophyDefinition* trophy : profile.trophyDefinitions) {
            const bool listed =
                GameEngineMisc::CommaSeparatedStringMatches(trophy->trophyCategoryFilter, filter);
            // A trophy with a "Rank" below the player's is hidden: at rank 5, one for rank 3 is
            // left out and one for rank 5 stays. Without a "Rank" the player's own is compared
            // with itself, so the trophy is kept.
            const bool outgrown = trophy->itemCustomStoreData.Int("Rank").value_or(rank) < rank;
            if (listed && !outgrown) AddNodeTrophy(*nodePanel).SetTrophy(*trophy);
        }
    });
    // The links are made by child index, so the whole grid has to exist first.
    LinkTrophyNodes();
    scrollView->Scroll(ScrollEnd::Beginning, false);
}

void MenuHallOfFame::LinkTrophyNodes() {
    const int count = nodePanel->ChildCount();
    // Clamping turns a step past the end into the last tile. It needs at least one tile, since the
    // upper bound would otherwise be -1.
    const auto tile = [&](int index) {
        return nodePanel->Child(std::clamp(index, 0, count - 1)).Get<Selectable>();
    };
    for (int i = 0; i < count; ++i) {
        auto& links = *nodePanel->Child(i).Get<GameEngineFocusable>();
        // The first row leads up to the category button, the others to the tile one row above.
        links.SetNavigationUp(i < kColumns ? buttonTrophyOverview.Get() : tile(i - kColumns));
        // If there were 4 columns and 10 tiles, tile 7 would lead to 11, which is clamped to 9;
        // the last tile leads to itself.
        links.SetNavigationDown(tile(i + kColumns));
        if (i % kColumns < kColumns - 1) links.SetNavigationRight(tile(i + 1));
        // A row's first tile leads nowhere to the left, and the very first one to itself.
        if (i % kColumns > 0 || i == 0) links.SetNavigationLeft(tile(i - 1));
        links.leftAuto = links.rightAuto = false;
    }
    auto& categories = *buttonTrophyOverview->GetNode().Get<GameEngineFocusable>();
    // An empty category has no first tile, so the link down is cleared and does not keep one from
    // the previous grid.
    categories.SetNavigationDown(count > 0 ? tile(0) : nullptr);
}

// Buttons

void MenuHallOfFame::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->BackMenu();
}

void MenuHallOfFame::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuManager->menuGameMode.Get());
}

}  // namespace dravelin
