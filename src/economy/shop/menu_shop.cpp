/*
 * Runs the shop menu: it picks the page to list, answers what the list's cards report, and listens
 * for account and offer wall events while it is open. Tab clicks, openings and missing currencies
 * end in ShowCategoryFromNode, which writes the headers, remembers the tab and rebuilds the panel.
 * When the panel reports new cards, OnItemsChanged lays the focus links between tabs and cards
 * anew. A finished purchase pushes the reward popup; one that fails for lack of money pushes the
 * out-of-coins popup, which can lead back to a currency page. Subscriptions are taken in the
 * opening hooks and dropped in the closing ones, so the two sets must stay paired.
 */
#include "economy/shop/menu_shop.h"

#include <algorithm>

#include <fmt/format.h>

#include "account/player_account.h"
#include "data/definitions/character_definition.h"
#include "data/items/item_registry.h"
#include "economy/ads/ads.h"
#include "economy/rewards/menu_reward_popup.h"
#include "economy/shop/menu_out_of_coins_popup.h"
#include "economy/shop/shop_contents.h"
#include "economy/shop/shop_nodes.h"
#include "framework/audio/audio.h"
#include "framework/core/defs.h"
#include "framework/helpers/misc.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/header/menu_header.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/unicode.h"
#include "platform/math/random.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/theme/controls.h"

namespace dravelin {
namespace {

/// Out of 100 steps of the automatic test mode, those that leave the shop.
constexpr int kAutoplayLeaveChance = 5;

// These names must match the categories of the tabs, because ShowCurrency hands them to
// ShowCategoryFor. "EN" gives "Energy", which finds the tab listing "Energy,Pass". Null means that
// the currency has no page.
const char* PageCategoryOf(const std::string& currency) {
    if (currency == "CN") return "Coins";
    if (currency == "CA") return "Cash";
    if (currency == "EN") return "Energy";
    return nullptr;
}

}  // namespace

// Pages

void MenuShop::ShowCategoryFromNode(ShopCategoryNode& node, const std::string& categoryOverride) {
    // The tab must have its panel by now; both header labels may be missing.
    GameEngineShopPanel& panel = *node.shopPanel;
    panel.GetNode().SetActive(true);
    if (labelHeader) labelHeader->SetText(node.headerText);
    if (labelHeaderSmall) labelHeaderSmall->SetText(node.headerTextSmall);
    // OnItemsChanged reads this to know which tab Up leads to, so it is set before the list is
    // rebuilt.
    selectedCategoryNode = &node;
    // Marks the tab by address and unmarks the others in the same pass. A tab whose button is not
    // a ChoiceButton is left as it is.
    for (const auto& tab : shopCategoryOverview) {
        if (auto* choice = tab ? dynamic_cast<theme::ChoiceButton*>(tab->button.Get()) : nullptr)
            choice->SetChosen(tab.Get() == &node);
    }
    // The store is chosen before the rebuild, since the categories are picked from that store's
    // items.
    panel.SelectStore(node.storeID);
    // An override replaces the tab's categories for this rebuild and is not stored: "Pass" on the
    // tab of "Energy,Pass" lists passes alone, under the tab's usual headers, until the tab is
    // shown again.
    panel.Rebuild(categoryOverride.empty() ? node.categories : categoryOverride, true);
    UpdateCategories();
}

// Shows all tabs again before choosing, which undoes what OnlyShowCategoryFor hid. The search does
// not stop at a match, so if several tabs held the category, the last would stay selected. Without
// a match the tabs return but the page stays the same.
void MenuShop::ShowCategoryFor(const std::string& category) {
    for (const auto& node : shopCategoryOverview) {
        if (node) node->GetNode().SetActive(true);
    }
    for (const auto& node : shopCategoryOverview) {
        if (node && GameEngineMisc::CommaSeparatedStringMatches(node->categories, category)) {
            ShowCategoryFromNode(*node, {});
        }
    }
}

void MenuShop::ShowCurrency(const std::string& currency,
                            const std::optional<std::string>& subHeaderText) {
    const char* category = PageCategoryOf(currency);
    if (!category) return;
    ShowCategoryFor(category);
    // This must follow ShowCategoryFor, which writes the tab's own small header and would
    // overwrite the text given here.
    if (subHeaderText && labelHeaderSmall) labelHeaderSmall->SetText(*subHeaderText);
}

// The hidden tabs stay hidden until ShowCategoryFor runs, at the latest on the next opening.
void MenuShop::OnlyShowCategoryFor(const std::string& category,
                                   const std::string& categoryOverride) {
    for (const auto& node : shopCategoryOverview) {
        if (!node) continue;
        const bool matches =
            GameEngineMisc::CommaSeparatedStringMatches(node->categories, category);
        node->GetNode().SetActive(matches);
        if (matches) ShowCategoryFromNode(*node, categoryOverride);
    }
}

void MenuShop::OnCategoryClicked(ShopCategoryNode& node) {
    GameEngineAudio::Instance()->Click(false);
    ShowCategoryFromNode(node, {});
}

// Badges and links

void MenuShop::UpdateCategories() {
    PlayerAccount& account = *PlayerAccount::Instance();
    for (const auto& node : shopCategoryOverview) {
        if (!node || !node->panelItemsAvailable) continue;
        // The account is asked about the tab's whole store, not about the categories that the tab
        // lists.
        bool available = account.CanPurchaseAnyItemWithCashVirtualCurrency(
            std::vector<std::string>{node->storeID});
        for (const GameEngineItemDefinition* item : node->itemsForAvailableSign) {
            // A wait of 0 seconds means that the item can be had now; one with 30 seconds to go
            // leaves the badge as the store check set it. Null entries are skipped.
            available = available || (item && item->availableInSeconds() == 0);
        }
        node->panelItemsAvailable->SetActive(available);
    }
}

void MenuShop::OnItemsChanged() {
    if (!showPanelItems || !showPanelItems->GetNode().IsActive()) return;
    GameEngineShopPanel& panel = *showPanelItems;
    // The panel's general links are rebuilt first, so that the special ones below replace them and
    // not the reverse.
    panel.RebuildNavigation();
    const std::vector<GameEngineShopItem*> nodes = panel.Nodes();
    // Null for an empty list. False asks for the button even while it is inactive.
    Selectable* first = nodes.empty() ? nullptr : nodes.front()->GetFocusable(false);
    for (const auto& node : shopCategoryOverview) {
        if (node && node->button) {
            GameEngineNavigatableContent::SetNavigationDown(node->button->GetNode(), first);
        }
    }
    // Up leads back to the selected tab: from the first three cards, and also from the cards
    // further along the list, which would otherwise climb to the header's far end.
    Selectable* tab = selectedCategoryNode && selectedCategoryNode->button
                          ? selectedCategoryNode->button.Get()
                          : nullptr;
    if (tab) {
        for (GameEngineShopItem* node : nodes) {
            GameEngineNavigatableContent::SetNavigationUp(node->GetNode(), tab);
            if (Selectable* price = node->GetFocusable(false))
                GameEngineNavigatableContent::SetNavigationUp(price->GetNode(), tab);
        }
    }
    // A card's information button lies above its price, on the way up to the tabs.
    for (GameEngineShopItem* node : nodes) {
        // Runs after the loop above because it replaces the price's link to the tab. With a
        // visible information button the way up is price, information, tab; without one it stays
        // price, tab.
        auto* card = dynamic_cast<ShopItemPurchasable*>(node);
        Selectable* info = card && card->buttonInfo && card->buttonInfo->IsActive()
                               ? card->buttonInfo->Get<Selectable>()
                               : nullptr;
        Selectable* price = node->GetFocusable(false);
        if (!info || !price) continue;
        GameEngineNavigatableContent::SetNavigationUp(price->GetNode(), info);
        GameEngineNavigatableContent::SetNavigationDown(info->GetNode(), price);
        if (tab) GameEngineNavigatableContent::SetNavigationUp(info->GetNode(), tab);
    }
    UpdateCategories();
}

// Purchases

void MenuShop::ShopItemInterfaceOnItemPurchased(GameEngineShopItem& item) {
    // Called by a card after its purchase has gone through. The popup is pushed first and filled
    // afterwards, and the steps that edit its rows come last because they need the rows to exist.
    GameEngineItemDefinition& definition = *item.Definition();
    MenuRewardPopup* popup = menuManager ? menuManager->menuRewardPopup.Get() : nullptr;
    // With no popup there is nothing to collect, so the return to the previous screen happens at
    // once.
    if (!popup) {
        if (doMenuBackAfterCollect && menuManager) menuManager->BackMenu();
        return;
    }
    menuManager->PushMenu(popup);
    // Before the filling, so that the texts of the item's own catalog record win over these.
    const PurchaseTexts texts = PurchaseTextsFor(definition);
    popup->SetTitle(texts.title);
    popup->SetDescription(texts.description);
    if (definition.itemCategory == "CharacterPack") AddOpenTeamManager(*popup);
    if (doMenuBackAfterCollect && popup->buttonDefault) {
        // Collecting returns the player to the screen that sent them for the energy or the pass.
        popup->buttonDefault->onCustomClicked = Guarded([this] {
            // The popup lies on top of the shop: popping it uncovers the shop, and only then can
            // BackMenu leave the shop itself.
            menuManager->PopMenu();
            menuManager->BackMenu();
        });
    }
    popup->enableAnimation = false;
    popup->ShowPurchasedItem(definition);
    // ListFirst may add a row, so MarkCopies follows it and sees the complete list.
    if (texts.listsItself) ListFirst(*popup, definition);
    MarkCopies(*popup);
}

/// A character's row says whether it is new to the player or one more copy of one they had.
void MenuShop::MarkCopies(MenuRewardPopup& popup) {
    for (GameEngineRewardPopupNode* row : popup.Nodes()) {
        // Rows of other items fail the cast and keep their text.
        const auto* character = dynamic_cast<const CharacterDefinition*>(row->itemDefinition);
        if (!character || !row->label) continue;
        row->label->SetText(CopyMark(character->itemName, character->RemainingUses(), row->count));
    }
}

std::string MenuShop::CopyMark(const std::string& name, int owned, int bought) {
    // A count below 1 is taken as one copy. With 3 owned after buying 2, one was there before, so
    // the text is "(3 OWNED)"; with 2 owned after buying 2, it is "(NEW)".
    if (owned <= std::max(bought, 1)) return name + " (NEW)";
    return fmt::format("{} ({} OWNED)", name, owned);
}

/// The packs' players go straight into a team.
void MenuShop::AddOpenTeamManager(MenuRewardPopup& popup) {
    // The button closes the popup before it opens the editor. Without an editor the player is left
    // in the shop.
    RewardButton& button = popup.AddButton("OPEN TEAM MANAGER", Guarded([this] {
                                               menuManager->PopMenu();
                                               MenuTeamEditor* editor =
                                                   menuManager->menuTeamEditor.Get();
                                               if (!editor) return;
                                               menuManager->ShowMenu(editor);
                                               editor->ShowTab(MenuTeamEditor::Tab::ChangePlayers);
                                           }));
    // The controller's selection starts on it once the popup is open.
    if (button.button) {
        // Cleared first, so that this button is the only candidate for the first selection.
        popup.initialSelectables.clear();
        popup.initialSelectables.emplace_back(button.button);
    }
}

/// Puts the item's own row before the rows of what it holds. An item that holds nothing has its
/// row already, and alone.
void MenuShop::ListFirst(MenuRewardPopup& popup, GameEngineItemDefinition& definition) {
    // Rows are compared by the address of their definition, so an equal name alone does not count
    // as the same item.
    const std::vector<GameEngineRewardPopupNode*> shown = popup.Nodes();
    if (std::ranges::any_of(shown,
                            [&](const auto* row) { return row->itemDefinition == &definition; }))
        return;
    popup.AddItemNode(definition, 1);
    // The rows are fetched again, since the earlier list was taken before the addition. The new
    // row is expected at the end and is moved to the front from there.
    const std::vector<GameEngineRewardPopupNode*> rows = popup.Nodes();
    if (!rows.empty()) rows.back()->GetNode().MoveToFirst();
}

// Knows the same three codes as PageCategoryOf; a code added to one belongs in the other too, or
// the popup's button finds no page.
std::optional<std::string> MenuShop::InsufficientHeader(const std::string& currency) {
    if (currency == "CN") return "INSUFFICIENT COINS";
    if (currency == "CA") return "INSUFFICIENT CASH";
    if (currency == "EN") return "INSUFFICIENT " + ToUpper(Defs::kEnergyNamePlural);
    return std::nullopt;
}

void MenuShop::ShopItemInterfaceOnInsufficientFunds(GameEngineShopItem& /*item*/,
                                                    const std::string& currency, int amount) {
    if (!menuOutOfCoinsPopup || !menuManager) return;
    // The card reports the full price, while the popup wants the shortfall: a price of 1,400 with
    // a balance of 900 gives 500.
    const int missing = amount - PlayerAccount::Instance()->GetVirtualCurrencyBalance(currency);
    menuManager->PushMenu(menuOutOfCoinsPopup.Get());
    // Show has to come after the push. The currency is captured by value because the callback runs
    // later, when the caller's string may be gone.
    menuOutOfCoinsPopup->Show(currency, missing, Guarded([this, currency] {
                                  const std::optional<std::string> header =
                                      InsufficientHeader(currency);
                                  // A currency without a page leaves the player on the page where
                                  // the purchase was tried.
                                  if (header) ShowCurrency(currency, header);
                              }));
}

// Hooks

void MenuShop::OnCreate() {
    Menu::OnCreate();
    menuHeader = FindMenu<MenuHeader>();
    if (!showPanelItems) return;
    // Makes this menu the receiver of the cards' reports on purchases and missing money.
    showPanelItems->menuShopInterface = this;
    showPanelItems->menuManager = menuManager;
    showPanelItems->onItemsChanged.Subscribe(*this, [this] { OnItemsChanged(); });
}

void MenuShop::OnMenuOpening() {
    Menu::OnMenuOpening();
    // Every opening starts from the same state, so a screen that wants another page or a return
    // after collecting must ask for it after this hook has run.
    doMenuBackAfterCollect = false;
    ShowCategoryFor("CharacterPack");
}

void MenuShop::OnMenuOpen() {
    Menu::OnMenuOpen();
    Items::Instance()->AccountForReward(RewardConditionType::OpenedRewardMenu);
    // The old ticket is cancelled before a new one is taken, so that repeated openings do not
    // leave two handlers for one event.
    offerwall_.Cancel();
    offerwall_ =
        GameEngineAds::OnHideOfferwall().Subscribe(*this, [this] { OnWillHideOfferwall(); });
}

// Account updates and relogin requests are heard only from here on, once the menu is fully open.
void MenuShop::OnMenuOpened() {
    Menu::OnMenuOpened();
    accountInfo_.Cancel();
    accountInfo_ =
        PlayerAccount::onAccountInfoUpdated().Subscribe(*this, [this] { OnAccountInfoUpdated(); });
    relogin_.Cancel();
    relogin_ = PlayerAccount::onReLoginRequired().Subscribe(*this, [this] { OnReLoginRequired(); });
    SetNotificationsEnabled(true);
}

void MenuShop::OnMenuClosing() {
    // Relogin stops as soon as closing begins, ahead of the other two subscriptions, so that a
    // closing shop does not start one.
    relogin_.Cancel();
    Menu::OnMenuClosing();
}

void MenuShop::OnMenuClose() {
    accountInfo_.Cancel();
    offerwall_.Cancel();
    Menu::OnMenuClose();
}

void MenuShop::OnMenuClosed() {
    Menu::OnMenuClosed();
    // Cleaned only after the menu has closed, so the cards remain while it is still going away.
    if (showPanelItems) showPanelItems->Clean();
}

void MenuShop::OnAccountInfoUpdated() {
    // Prices and ownership may have changed with the account, so the cards are refreshed as well
    // as the badges.
    if (showPanelItems) showPanelItems->UpdateItems();
    UpdateCategories();
}

void MenuShop::OnReLoginRequired() {
    // Only the menu on top reacts, and not while its spinner is running, when another operation is
    // under way.
    if (!IsOpen() || !menuManager || menuManager->CurrentMenu.Get() != this || IsSpinnerActive())
        return;
    PlayerAccount::Instance()->Relogin(*menuManager,
                                       menuMain ? menuMain.Get() : menuManager->menuMain.Get());
}

void MenuShop::OnWillHideOfferwall() {
    // Asked twice, before the dialog is built and again before it is pushed, as the notice belongs
    // only on top of the shop.
    const auto isCurrent = [this] {
        return IsOpen() && menuManager && menuManager->CurrentMenu.Get() == this;
    };
    if (!isCurrent()) return;
    Dialog& dialog = Dialog::Create(dialogTemplate ? dialogTemplate : Template(BuildDialog));
    dialog.labelHeader->SetText("FREE OFFERS");
    dialog.labelTitle->SetText(
        "It might take up to 15 minutes to receive your reward when completing a free offer. You "
        "will get notified once your reward is ready");
    dialog.labelText->SetText({});
    dialog.labelButtonLeft->SetText("GOT IT");
    // The notice has one answer: the right button loses its text and its action, and closing the
    // dialog counts as GOT IT.
    dialog.labelButtonRight->SetText({});
    dialog.onRightButton = {};
    dialog.onCloseIsLeft = true;
    dialog.initialSelectedObject = dialog.panelButtonLeft;
    if (isCurrent()) menuManager->PushMenu(&dialog);
}

void MenuShop::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (menuManager) menuManager->BackMenu();
}

void MenuShop::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (!menuManager) return;
    menuManager->ShowMenu(
        menuGameModeSelect ? menuGameModeSelect.Get() : menuManager->menuGameMode.Get(), true);
}

void MenuShop::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    if (Random().Range(0, 100) < kAutoplayLeaveChance) OnBackClicked();
}

}  // namespace dravelin

namespace dravelin {

// The popup is linked last, once both menus exist. Without that link
// ShopItemInterfaceOnInsufficientFunds returns without showing anything.
void AddShopMenus(Node& canvas) {
    auto& shop = AddMenu<MenuShop>(canvas, "MenuShop");
    BuildMenuShop(shop);
    auto& outOfCoins =
        AddMenu<MenuOutOfCoinsPopup>(canvas, "MenuOutOfCoinsPopup", MenuMotion::Popup);
    BuildMenuOutOfCoinsPopup(outOfCoins);
    shop.menuOutOfCoinsPopup = &outOfCoins;
}

}  // namespace dravelin
