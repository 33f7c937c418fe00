#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/shop/shop_item.h"
#include "ui/scroll/scroll_end.h"

namespace dravelin {

class GameEngineScrollView;
class GameEngineShopCategoryPanel;
class GameEngineSnapScrollView;
class Image;
class MenuManager;

/// Makes a node of the named kind under the node it is given; null for a name that has none.
using ShopNodeTemplate = std::function<GameEngineShopItem&(Node&)>;
const ShopNodeTemplate* FindShopNodeTemplate(std::string_view name);

/// A heading of the list, for the items of one category.
struct GameEngineShopPanelCategory {
    /// Matched against the items' `itemCategory`.
    std::string categoryName;
    std::string categoryTitle;
    std::function<GameEngineShopCategoryPanel&(Node&)> headingTemplate;
};

class GameEngineShopCategoryPanel : public Component {
public:
    const GameEngineShopPanelCategory* category = nullptr;
    Handle<Image> image;
    Handle<Text> label;

    void SetCategoryItem(const GameEngineShopPanelCategory& shown,
                         const GameEngineItemDefinition& firstItem);
};

/// The list of one store's items, grouped under headings, with their controller links. It tells
/// its host of purchases through `menuShopInterface`.
class GameEngineShopPanel : public Component {
public:
    // Set by the view

    /// One of the two scrolls the list.
    Handle<GameEngineSnapScrollView> snapScrollView;
    Handle<GameEngineScrollView> scrollView;
    /// Holds the nodes and headings.
    Handle<Node> scrollContent;
    ScrollEnd initialScrollPosition = ScrollEnd::Beginning;
    std::string initialStoreID;
    std::vector<GameEngineShopPanelCategory> categoriesList;
    bool isGridLayout = false;
    int gridColumns = 1;
    float fadeNodesDelay = 0.03f;
    float fadeNodesTime = 0.2f;

    // Set by the host

    GameEngineShopItemInterface* menuShopInterface = nullptr;
    Handle<MenuManager> menuManager;

    // State

    /// Null for a store that the account does not have.
    GameEngineStore* store = nullptr;
    std::vector<Handle<GameEngineShopItem>> items;
    /// The nodes under each heading built, in order.
    std::vector<std::vector<Handle<GameEngineShopItem>>> categories;
    Event<> onItemsChanged;

    void OnCreate() override;

    virtual void SelectStore(std::string_view storeID);
    virtual void Clean();
    /// `filterCategories` is comma-separated; empty shows every category.
    virtual void Rebuild(std::string_view filterCategories, bool forward);
    virtual void OnItemsChanged() { onItemsChanged.Raise(); }
    virtual void UpdateItemActiveState(const GameEngineStoreItem& item);
    /// Every node works out its look again.
    virtual void UpdateItems();
    void RebuildNavigation();
    /// Buys `item` through the node of the same item id; false when the list has none.
    bool PurchaseItem(const std::shared_ptr<GameEngineStoreItem>& item,
                      const std::shared_ptr<GameEngineStoreItem>& storeItemOriginal);

    /// The nodes in the order of the content, whatever their heading.
    std::vector<GameEngineShopItem*> Nodes() const;

private:
    bool Skips(const GameEngineStoreItem& item, std::string_view filterCategories) const;
    const GameEngineShopPanelCategory* CategoryOf(const GameEngineItemDefinition& item) const;
    void FadeIn(Node& node, float& delay);
    void LinkGrid(const std::vector<GameEngineShopItem*>& nodes) const;
    void LinkHeadings() const;
};

}  // namespace dravelin
