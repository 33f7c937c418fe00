/*
 * Fills a scrolling shop panel with one card for each store item that passes the filters, with
 * optional category headings, and links the cards for controller movement. Selecting a store only
 * remembers it; a rebuild then clears the panel, builds the cards through the template lookup,
 * hands each its item and subscribes to its updates. Later refreshes walk the cards that stand in
 * the scroll content, while heading links rely on the groups recorded during the rebuild. Both
 * lists of handles are therefore emptied together with the content.
 */
#include "economy/shop/shop_panel.h"

#include <algorithm>

#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "framework/helpers/misc.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/scene.h"
#include "ui/scroll/scroll_view.h"
#include "ui/scroll/snap_scroll_view.h"

namespace dravelin {

// Keeps the address of `shown`, which `Rebuild` takes from `categoriesList`, so that list must not
// be changed while heading panels stand. The colour comes from the first item shown under the
// heading, not from the category.
void GameEngineShopCategoryPanel::SetCategoryItem(const GameEngineShopPanelCategory& shown,
                                                  const GameEngineItemDefinition& firstItem) {
    category = &shown;
    if (image) image->SetColor(firstItem.itemNodeColorOverride);
    if (label) label->SetText(shown.categoryTitle);
}

void GameEngineShopPanel::OnCreate() {
    Component::OnCreate();
    Clean();
    SelectStore(initialStoreID);
}

// An empty id leaves no store, and `Rebuild` then stops after clearing the panel. Cards already
// standing stay until that rebuild.
void GameEngineShopPanel::SelectStore(std::string_view storeID) {
    store = storeID.empty() ? nullptr : PlayerAccount::Instance()->GetStore(storeID);
}

void GameEngineShopPanel::Clean() {
    if (scrollContent) scrollContent->DestroyChildren();
    categories.clear();
    items.clear();
}

// `Rebuild` dereferences the template lookup without a check of its own, so an item whose template
// name is unknown has to be turned away here. An empty filter lets every category through. The
// item must have a definition.
bool GameEngineShopPanel::Skips(const GameEngineStoreItem& item,
                                std::string_view filterCategories) const {
    const GameEngineItemDefinition& definition = *item.itemDefinition;
    if (!FindShopNodeTemplate(definition.nodeItemTemplate)) return true;
    if (!filterCategories.empty() &&
        !GameEngineMisc::CommaSeparatedStringMatches(filterCategories, definition.itemCategory)) {
        return true;
    }
    return definition.DisabledByFilterRules() || !item.visible;
}

// The first entry with exactly the item's category name wins; null means that the item brings no
// heading.
const GameEngineShopPanelCategory* GameEngineShopPanel::CategoryOf(
    const GameEngineItemDefinition& item) const {
    for (const auto& category : categoriesList) {
        if (category.categoryName == item.itemCategory) return &category;
    }
    return nullptr;
}

// `delay` runs on from call to call, so headings and cards appear one after another: with a
// `fadeNodesDelay` of 0.1 the third node starts at 0.2 seconds. A fade time of 0 leaves nodes
// opaque and the delay untouched.
void GameEngineShopPanel::FadeIn(Node& node, float& delay) {
    if (fadeNodesTime == 0) return;
    auto& group = node.GetOrAdd<CanvasGroup>();
    // Set at once, since the tween may wait out its delay first and the node would show until
    // then.
    group.alpha = 0;
    TweenValue<float>(node, 0, 1,
                      [group = Handle<CanvasGroup>(&group)](float alpha) {
                          if (group) group->alpha = alpha;
                      },
                      {.seconds = fadeNodesTime, .delay = delay, .timeBase = TimeBase::Unscaled});
    delay += fadeNodesDelay;
}

void GameEngineShopPanel::Rebuild(std::string_view filterCategories, bool forward) {
    Clean();
    if (!store || !scrollContent) return;
    // A copy, so that reversing it leaves the store's own order alone.
    std::vector<std::shared_ptr<GameEngineStoreItem>> shelf = store->storeItems;
    if (!forward) std::reverse(shelf.begin(), shelf.end());

    float delay = 0;
    const GameEngineShopPanelCategory* heading = nullptr;
    std::vector<Handle<GameEngineShopItem>>* group = nullptr;
    Build([&] {
        for (const auto& item : shelf) {
            if (Skips(*item, filterCategories)) continue;
            GameEngineItemDefinition& definition = *item->itemDefinition;
            const GameEngineShopPanelCategory* category =
                categoriesList.empty() ? nullptr : CategoryOf(definition);
            // Compared with the last heading only, so items of a category should stand together on
            // the shelf: the order A, B, A gives A two headings and two groups.
            if (category && category != heading && category->headingTemplate) {
                GameEngineShopCategoryPanel& panel = category->headingTemplate(*scrollContent);
                panel.GetNode().SetActive(true);
                panel.SetCategoryItem(*category, definition);
                heading = category;
                // Taken anew after each growth of `categories`, because growing the vector can
                // move its groups and leave an older pointer dangling.
                group = &categories.emplace_back();
                FadeIn(panel.GetNode(), delay);
            }

            GameEngineShopItem& node =
                (*FindShopNodeTemplate(definition.nodeItemTemplate))(*scrollContent);
            node.GetNode().name = definition.itemCategory + "_" + definition.itemName;
            if (group) group->emplace_back(&node);
            items.emplace_back(&node);
            node.GetNode().SetActive(true);
            node.shopInterface = menuShopInterface;
            node.SetStoreItem(item);
            node.onUpdate.Subscribe(*this, [this] { UpdateItems(); });
            FadeIn(node.GetNode(), delay);
        }
    });

    if (snapScrollView) {
        snapScrollView->RebuildContent();
        snapScrollView->ScrollTo(initialScrollPosition, false);
    } else if (scrollView) {
        scrollView->Scroll(initialScrollPosition, false);
    }
    if (Items::IsAwake()) Items::Instance()->SetIsNewRewardAvailable(false);
    OnItemsChanged();
}

// Follows the order of the content's children and passes over headings, which carry no shop item.
// The pointers are raw, so use them before the content is next cleaned.
std::vector<GameEngineShopItem*> GameEngineShopPanel::Nodes() const {
    std::vector<GameEngineShopItem*> nodes;
    if (!scrollContent) return nodes;
    for (Node* child : scrollContent->Children()) {
        if (auto* node = child->Get<GameEngineShopItem>()) nodes.push_back(node);
    }
    return nodes;
}

void GameEngineShopPanel::UpdateItems() {
    if (!scrollContent) return;
    for (GameEngineShopItem* node : Nodes()) {
        // Giving a card the item it already has makes it read that item's state again, without
        // building a new card.
        if (node->storeItem && node->storeItem->itemDefinition) node->SetStoreItem(node->storeItem);
    }
    OnItemsChanged();
}

void GameEngineShopPanel::UpdateItemActiveState(const GameEngineStoreItem& item) {
    for (GameEngineShopItem* node : Nodes()) {
        if (node->storeItem.get() == &item) node->UpdateActiveState();
    }
}

// Matches by item id, so the item passed in may be another object than the card's own; the first
// matching card buys it in place of its own. False means that no card here shows that id.
bool GameEngineShopPanel::PurchaseItem(
    const std::shared_ptr<GameEngineStoreItem>& item,
    const std::shared_ptr<GameEngineStoreItem>& /*storeItemOriginal*/) {
    for (GameEngineShopItem* node : Nodes()) {
        const GameEngineItemDefinition* definition = node->Definition();
        if (definition && definition->itemID == item->itemDefinition->itemID) {
            node->PurchaseOverride(item);
            return true;
        }
    }
    return false;
}

// Controller links

namespace {

Selectable* Target(GameEngineShopItem* node) { return node->GetFocusable(false); }

void Link(GameEngineShopItem* from, MoveDirection direction, Selectable* to) {
    using Content = GameEngineNavigatableContent;
    Node& node = from->GetNode();
    switch (direction) {
        case MoveDirection::Up: return Content::SetNavigationUp(node, to);
        case MoveDirection::Down: return Content::SetNavigationDown(node, to);
        case MoveDirection::Left: return Content::SetNavigationLeft(node, to);
        case MoveDirection::Right: return Content::SetNavigationRight(node, to);
    }
}

}  // namespace

// Clamps targets to the list. With 3 columns and 7 nodes, down from node 5 would be 8 and becomes
// 6, the last node.
void GameEngineShopPanel::LinkGrid(const std::vector<GameEngineShopItem*>& nodes) const {
    // At least one column, as the remainders below would otherwise divide by zero.
    const int columns = std::max(1, gridColumns);
    const int count = static_cast<int>(nodes.size());
    for (int i = 0; i < count; ++i) {
        GameEngineShopItem* node = nodes[i];
        Link(node, MoveDirection::Up, Target(nodes[std::max(0, i - columns)]));
        Link(node, MoveDirection::Down, Target(nodes[std::min(count - 1, i + columns)]));
        // False at a row's end, which gets no link to the right: with 3 columns, node 2 compares 2
        // with 0.
        if (i % columns < (i + 1) % columns) {
            Link(node, MoveDirection::Right, Target(nodes[std::min(count - 1, i + 1)]));
        }
        // The remainder keeps the sign of the dividend, so the very first node links to itself.
        if ((i - 1) % columns < i % columns) {
            Link(node, MoveDirection::Left, Target(nodes[std::max(0, i - 1)]));
        }
    }
}

void GameEngineShopPanel::LinkHeadings() const {
    const int columns = std::max(1, gridColumns);
    for (std::size_t list = 0; list < categories.size(); ++list) {
        std::vector<GameEngineShopItem*> nodes;
        for (const auto& node : categories[list]) {
            if (node) nodes.push_back(node.Get());
        }
        // Has to come first: it links the group as if it stood alone, and the steps below then
        // replace the links that lead out of its first and last rows.
        LinkGrid(nodes);
        const int size = static_cast<int>(nodes.size());
        if (list > 0 && !categories[list - 1].empty()) {
            const auto& previous = categories[list - 1];
            const int prevSize = static_cast<int>(previous.size());
            for (int i = 0; i < std::min(columns, size); ++i) {
                // The same column in the previous group's last row, or its last node if that row
                // is shorter. With 3 columns and 5 nodes above, column 0 goes to node 3, and
                // column 2 would be 5 and becomes 4.
                const int above = std::min(i + columns * ((prevSize - 1) / columns), prevSize - 1);
                if (previous[above])
                    Link(nodes[i], MoveDirection::Up, Target(previous[above].Get()));
            }
        }
        if (list + 1 < categories.size() && !categories[list + 1].empty()) {
            const auto& next = categories[list + 1];
            const int nextSize = static_cast<int>(next.size());
            const int lastRow = (size - 1) / columns;
            for (int i = lastRow * columns; i < size; ++i) {
                // The same column in the next group's first row, or that group's last node if it
                // has fewer: from column 2 to a group of 2 nodes, the target is node 1.
                const int below = std::min(i % columns, nextSize - 1);
                if (next[below]) Link(nodes[i], MoveDirection::Down, Target(next[below].Get()));
            }
        }
    }
}

// Works on the cards as they stand, so it belongs after a rebuild. Without a grid the scroll view
// does the linking itself; with one it only refreshes its list, and the links are set here. No
// headings means that all cards form a single grid.
void GameEngineShopPanel::RebuildNavigation() {
    GameEngineScrollView* view = scrollView.Get();
    if (!isGridLayout) {
        if (view) view->RebuildNavigation();
        return;
    }
    if (view) view->RebuildFocusableNodesList();
    if (categories.empty()) {
        LinkGrid(Nodes());
    } else {
        LinkHeadings();
    }
}

}  // namespace dravelin
