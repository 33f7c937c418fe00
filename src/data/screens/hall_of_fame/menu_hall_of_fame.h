#pragma once

#include <map>

#include "data/screens/hall_of_fame/trophy_tiles.h"
#include "ui/menu/menu.h"
#include "ui/scroll/scroll_view.h"
#include "ui/scroll/snap_scroll_view.h"

namespace dravelin {

/// The trophies, won or not, by category.
class MenuHallOfFame : public Menu, public IGameEngineSnapScrollViewSelection {
public:
    static constexpr int kColumns = 4;

    /// At least one, and no two with the same key.
    std::vector<TrophyOverviewDefinition> overviewDefinitionList;
    Handle<GameEngineSnapScrollView> scrollViewTrophyOverview;
    /// Holds the focus for all categories.
    Handle<Button> buttonTrophyOverview;
    Handle<GameEngineScrollView> scrollView;
    /// The parents of the categories' tiles, and of the trophies'.
    Handle<Node> nodeTrophyOverviewPanel, nodePanel;
    Handle<Text> labelTrophyDescription;
    Handle<Image> imageCategory;

    /// By the category's key.
    std::map<std::string, Handle<TrophyOverviewNode>> dictTrophyOverview;

    void BuildTrophyOverview();
    void SelectTrophyOverview(TrophyOverviewNode& tile);
    void BuildTrophyNodes(const std::string& filter);
    int GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) override;

    void OnBackClicked();
    void OnHomeClicked();

    void OnCreate() override;
    void OnMenuOpening() override;
    void OnMenuOpened() override;
    void UpdateAutoplay() override { OnBackClicked(); }

private:
    void AddCategory(const TrophyOverviewDefinition& category);
    void LinkTrophyNodes();
};

void BuildMenuHallOfFame(MenuHallOfFame& menu);

}  // namespace dravelin
