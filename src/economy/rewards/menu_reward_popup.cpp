/*
 * Fills one reused popup with rows for a reward, an item or an amount of currency, and handles its
 * buttons. Opening resets texts, buttons and effects, so callers push the popup first and fill it
 * afterwards. A filling method clears the list, adds rows through AddNode, which spaces their
 * reveals by nodeCount, and then settles the texts. A press goes through OnActionClicked: with a
 * reward set, the backend is asked to consume it and the button's own action or the closing waits
 * for the answer; otherwise it follows at once.
 */
#include "economy/rewards/menu_reward_popup.h"

#include <algorithm>

#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "data/items/reward_item.h"
#include "framework/audio/audio.h"
#include "framework/developer/analytics.h"
#include "framework/helpers/json.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/scene.h"
#include "ui/menu/menu_manager.h"
#include "ui/theme/controls.h"

namespace dravelin {
namespace {

constexpr const char* kCollect = "COLLECT";

/// The currencies that a still presentation of an item's contents lists.
bool ShownStill(std::string_view code) { return code == "CA" || code == "CN" || code == "SP"; }
/// And those that a purchase lists.
bool ShownPurchased(std::string_view code) { return ShownStill(code) || code == "EN"; }

/// What an item holds: its container's content, else its bundle's, else nothing.
std::optional<CatalogItemContents> HeldBy(const GameEngineItemDefinition& item) {
    // The checks come before the dereferences because Container and Bundle may be empty. An item
    // with both lists just its container.
    if (item.HasContainerContent()) return *item.catalogItem()->Container;
    if (item.HasBundleContent()) return *item.catalogItem()->Bundle;
    return std::nullopt;
}

void SetActive(const auto& handle, bool active) {
    if (handle) handle->GetNode().SetActive(active);
}

}  // namespace

using Popup = GameEngineRewardPopup;

// Opening and buttons

void Popup::OnMenuOpening() {
    Menu::OnMenuOpening();
    RemoveButtons();
    if (buttonDefault) {
        buttonDefault->onClicked = [this](RewardButton& button) { OnActionClicked(button); };
        // Without an action of its own the default button closes the popup again, whatever an
        // earlier caller had set.
        buttonDefault->onCustomClicked = nullptr;
    }
    // An empty text also hides the label, so a caller that sets no title leaves no gap of old
    // text.
    SetShownText(labelTitle, {});
    SetShownText(labelDescription, {});
    if (labelButton) labelButton->SetText(kCollect);
    nodeCount = 0;
    // ShowItemContent turns the animation, the effects and the background particles off. As the
    // popup is reused, they have to be turned on again here, before the next caller fills it.
    enableAnimation = true;
    enableEffects = true;
    audioClip = nullptr;
    if (particleSystemBackground) {
        particleSystemBackground->GetNode().SetActive(true);
        particleSystemBackground->Play();
    }
}

// Brings the popup back to its default button alone. That button is spared in the loop, made
// visible in case it had been hidden, and becomes the single entry for the initial focus.
void Popup::RemoveButtons() {
    if (panelButtons) {
        // A copy, as destroying detaches at once.
        const std::vector<Node*> children(panelButtons->Children().begin(),
                                          panelButtons->Children().end());
        for (Node* child : children) {
            if (!buttonDefault || child != &buttonDefault->GetNode()) child->Destroy();
        }
    }
    initialSelectables.clear();
    if (!buttonDefault) return;
    buttonDefault->GetNode().SetActive(true);
    if (buttonDefault->button) initialSelectables = {Handle<Selectable>(buttonDefault->button)};
}

RewardButton& Popup::AddButton(const std::string& caption, std::function<void()> onClicked) {
    // Without a view (as in a test of the rules) the button stands alone.
    Node& node = buttonTemplate ? Instantiate(buttonTemplate, "RewardButton", panelButtons.Get())
                                : CreateNode("RewardButton", panelButtons.Get());
    // The component may sit deeper in the template than its root; a node without one gets a bare
    // RewardButton.
    RewardButton* button = node.GetInChildren<RewardButton>();
    if (!button) button = &node.Add<RewardButton>();
    if (button->labelText) button->labelText->SetText(caption);
    // The click takes the common way through OnActionClicked, so a reward is consumed before the
    // caller's action, kept in onCustomClicked, runs.
    button->onClicked = [this](RewardButton& pressed) { OnActionClicked(pressed); };
    button->onCustomClicked = std::move(onClicked);
    // The focus list is built anew with each added button: the default first, then the others in
    // panel order. The loop skips the default, which would otherwise be listed twice if it sits in
    // the same panel.
    initialSelectables.clear();
    if (buttonDefault && buttonDefault->button)
        initialSelectables.emplace_back(buttonDefault->button);
    for (const Node* child : panelButtons ? panelButtons->Children() : std::span<Node* const>()) {
        const RewardButton* other = child->GetInChildren<RewardButton>(Search::IncludeInactive);
        if (other && other != buttonDefault.Get() && other->button) {
            initialSelectables.emplace_back(other->button);
        }
    }
    return *button;
}

void Popup::SetTitle(const std::string& text) { SetShownText(labelTitle, text); }
void Popup::SetDescription(const std::string& text) { SetShownText(labelDescription, text); }

// Ties visibility to content: an empty value hides the label's node and a filled one shows it. A
// view without the label is accepted.
void Popup::SetShownText(const Handle<Text>& text, const std::string& value) {
    if (!text) return;
    text->SetText(value);
    text->GetNode().SetActive(!value.empty());
}

// Filling

void Popup::ShowReward(const GameEnginePlayerAccountReward& shown) {
    // The popup keeps its own copy. Setting the reward and clearing the item, or the reverse in
    // the item methods, matters beyond the rows: SetMetadata picks its texts by them, and
    // OnActionClicked consumes whenever a reward is set.
    reward = shown;
    item = nullptr;
    PlayerAccount::Instance()->WriteRewardEvent("RewardShow", "player_reward_show", shown.Id);
    ClearContent();
    for (const CurrencyAmount& entry : shown.Currency) {
        AddCurrencyEntry(entry.code, static_cast<int>(entry.amount));
    }
    AddItemNodes(shown.Items);
    SetMetadata();
}

// With neither reward nor item set, SetMetadata reads no texts, so those from the opening stay,
// and a press closes the popup without asking the backend to consume something.
void Popup::ShowVirtualCurrency(std::string_view code, int amount) {
    reward.reset();
    item = nullptr;
    ClearContent();
    AddCurrencyEntry(code, amount);
    SetMetadata();
}

void Popup::ShowPurchasedItem(GameEngineItemDefinition& shown) {
    item = &shown;
    reward.reset();
    PlayerAccount::Instance()->WriteRewardEvent("RewardShow", "player_reward_show", shown.itemID);
    ClearContent();
    // An item that holds nothing is listed as itself, so a plain purchase still gets its row.
    AddContentOf(shown, Presentation::Purchase, true);
    SetMetadata();
}

void Popup::ShowItemContent(GameEngineItemDefinition& shown, const std::string& header,
                            const std::string& description, const std::string& buttonText) {
    if (particleSystemBackground) {
        particleSystemBackground->GetNode().SetActive(false);
        particleSystemBackground->StopAndClear();
    }
    // Must be off before the rows are added, since AddNode reads it to choose between a delayed
    // reveal and showing at once.
    enableAnimation = false;
    enableEffects = false;
    item = &shown;
    reward.reset();
    ClearContent();
    AddContentOf(shown, Presentation::Still, true);
    // The texts come from the arguments and SetMetadata is not called, so the item's custom texts
    // do not replace them and no sound plays.
    SetShownText(labelDescription, description);
    SetShownText(labelTitle, header);
    if (labelButton) labelButton->SetText(buttonText);
}

void Popup::ClearContent() {
    if (listContent) listContent->DestroyChildren();
    // Starting again from 0 lets the first new row appear without delay.
    nodeCount = 0;
}

void Popup::AddHeldContent(GameEngineItemDefinition& holder) {
    AddContentOf(holder, Presentation::Still, false);
}

// Currencies are filtered by the presentation: EN is listed for a purchase but not for a still
// one, and XP for neither, although a reward's XP does get a row in ShowReward.
void Popup::AddContentOf(GameEngineItemDefinition& shown, Presentation presentation,
                         bool itselfWhenEmpty) {
    std::optional<CatalogItemContents> held = HeldBy(shown);
    if (!held && !itselfWhenEmpty) return;
    const CatalogItemContents content = held ? *held : CatalogItemContents{.items = {shown.itemID}};
    for (const CurrencyAmount& entry : content.currencies.value_or(CurrencyAmounts())) {
        const bool listed = presentation == Presentation::Still ? ShownStill(entry.code)
                                                                : ShownPurchased(entry.code);
        if (listed) AddCurrencyEntry(entry.code, static_cast<int>(entry.amount));
    }
    AddItemNodes(content.items);
}

// A code without a branch here adds no row.
void Popup::AddCurrencyEntry(std::string_view code, int amount) {
    if (code == "CN") return AddCurrencyNode(imageCoins, amount, "CN");
    if (code == "CA") return AddCurrencyNode(imageCash, amount, "CA");
    if (code == "EN") return AddCurrencyNode(imageEnergy, amount, "EN");
    if (code == "XP") return AddXPNode(imageXP, amount);
    if (code == "SP") return AddSpinNode(imageSpin, amount);
}

void Popup::AddItemNodes(const std::vector<std::string>& ids) {
    std::vector<std::string> left = ids;
    while (!left.empty()) {
        // Has to be a copy: erasing moves the elements, and a reference to the front would change
        // while it is being compared. For {a, b, a} the first round removes both a's and counts 2,
        // the second removes b and counts 1. Unknown ids are removed as well, so the loop ends.
        const std::string id = left.front();
        const auto count = static_cast<int>(std::erase(left, id));
        if (GameEngineItemDefinition* known = Items::Instance()->GetItemDefinitionByID(id)) {
            AddItemNode(*known, count);
        }
    }
}

// Falls back twice: without a template it creates an empty node, and a node that lacks the row
// component is given the plain one.
GameEngineRewardPopupNode& Popup::MakeNode(const Template& fill) {
    Node& node = fill ? Instantiate(fill, "RewardNode", listContent.Get())
                      : CreateNode("RewardNode", listContent.Get());
    GameEngineRewardPopupNode* row = node.Get<GameEngineRewardPopupNode>();
    return row ? *row : node.Add<GameEngineRewardPopupNode>();
}

void Popup::AddItemNode(GameEngineItemDefinition& shownItem, int count) {
    if (!listContent) return;
    GameEngineRewardPopupNode* node = nullptr;
    // An item may name a template of its own. If that cannot be made, or carries no row component,
    // the common template is used, and the useless node is destroyed so that it does not stay in
    // the list.
    if (!shownItem.rewardPopupNodeTemplate.empty()) {
        if (Node* made = InstantiateByName(shownItem.rewardPopupNodeTemplate, listContent.Get())) {
            node = made->Get<GameEngineRewardPopupNode>();
            if (!node) made->Destroy();
        }
    }
    if (!node) node = &MakeNode(templateRewardsNode);
    // Filled before AddNode, which may show the row at once.
    node->Set(shownItem.itemSprite, shownItem.itemName, count, std::nullopt, &shownItem);
    AddNode(*node);
    // Comes last because the row may now act on the list, as a division moves itself to the front
    // and a trophy adds rows of what it holds. Both need the row to be in place and counted.
    node->OnNodeAdded(*this);
}

void Popup::AddCurrencyNode(TextureRef picture, int amount, const std::string& code) {
    if (!listContent) return;
    GameEngineRewardPopupNode& node = MakeNode(templateRewardsNodeCurrency);
    node.Set(std::move(picture), {}, amount, code, nullptr);
    AddNode(node);
}

void Popup::AddXPNode(TextureRef picture, int amount) {
    AddCurrencyNode(std::move(picture), amount, "XP");
}

// Spins use the item template with a fixed label and no currency code, unlike XP, which goes
// through the currency row.
void Popup::AddSpinNode(TextureRef picture, int amount) {
    if (!listContent) return;
    GameEngineRewardPopupNode& node = MakeNode(templateRewardsNode);
    node.Set(std::move(picture), "SPIN", amount, std::nullopt, nullptr);
    AddNode(node);
}

void Popup::AddNode(GameEngineRewardPopupNode& node) {
    node.menuReward = this;
    if (enableAnimation) {
        // Rows start 0.4 s apart: the third finds nodeCount at 2 and waits 0.8 s. The count
        // therefore rises after this step.
        node.Animate(static_cast<float>(nodeCount) * kNodeDelay);
    } else {
        node.Show();
    }
    if (listContent && node.GetNode().Parent() != listContent.Get()) {
        node.GetNode().SetParent(listContent.Get());
    }
    ++nodeCount;
}

// With rows A, B and D delayed by 0, 0.4 and 0.8 s, leading with D gives D 0, A 0.4 and B 0.8 s.
// nodeCount stays as it is, so a row added later still follows the last one.
void Popup::LeadWith(GameEngineRewardPopupNode& node) {
    node.GetNode().MoveToFirst();
    if (!enableAnimation) return;
    // The rows are all added in one frame, so each one's reveal starts over by its new place.
    const std::vector<GameEngineRewardPopupNode*> rows = Nodes();
    for (std::size_t place = 0; place < rows.size(); ++place) {
        rows[place]->Animate(static_cast<float>(place) * kNodeDelay);
    }
}

// Children without a row component are left out, so an index in the result counts rows and not
// nodes.
std::vector<GameEngineRewardPopupNode*> Popup::Nodes() const {
    std::vector<GameEngineRewardPopupNode*> nodes;
    if (!listContent) return nodes;
    for (const Node* child : listContent->Children()) {
        if (auto* node = child->Get<GameEngineRewardPopupNode>()) nodes.push_back(node);
    }
    return nodes;
}

// Expects the rows to be in place and the texts to be those of the opening, because empty fields
// leave them alone: a reward that names no caption keeps "COLLECT".
void Popup::SetMetadata() {
    if (reward) {
        GameEngineRewardItem* rewardItem = reward->itemDefinition;
        if (rewardItem && !rewardItem->textActionButton.empty() && labelButton) {
            labelButton->SetText(rewardItem->textActionButton);
        }
        if (!reward->Title.empty() && labelTitle) labelTitle->SetText(reward->Title);
        if (!reward->Description.empty() && labelDescription) {
            labelDescription->SetText(reward->Description);
        }
        // Set after the reward item's caption, so the reward's own one wins.
        if (!reward->Button.empty() && labelButton) labelButton->SetText(reward->Button);
        audioClip = rewardItem && !rewardItem->audioClip.empty()
                        ? LoadAudioClip(rewardItem->audioClip)
                        : audioClipAnimated;
        // Runs after the general texts and the choice of sound, so what the reward item changes in
        // the popup here is not overwritten by them.
        if (rewardItem) rewardItem->SetMetadata(*this);
    } else if (item) {
        const CustomData& data = item->itemCustomStoreData;
        if (const auto title = data.Text("RewardTitle")) SetShownText(labelTitle, *title);
        if (const auto description = data.Text("RewardDescription")) {
            SetShownText(labelDescription, *description);
        }
        if (const auto button = data.Text("RewardButton"); button && labelButton) {
            labelButton->SetText(*button);
        }
    }
    // The reward's texts were set above without touching visibility, so it is settled here for
    // both labels from what they now contain.
    if (labelDescription)
        labelDescription->GetNode().SetActive(!labelDescription->GetText().empty());
    if (labelTitle) labelTitle->GetNode().SetActive(!labelTitle->GetText().empty());
    // For an item or a plain currency no clip is chosen above, so there is a sound just when
    // audioClip was set since the opening.
    if (enableAnimation && audioClip) GameEngineAudio::Instance()->PlayOneShot(audioClip, true, 1);
}

// Pressing a button

void Popup::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    if (!autoplayAnswer_.Elapsed()) return;
    // Calls the same function as a real click, so autoplay also consumes a reward before it moves
    // on.
    if (RewardButton* button = FirstButton()) button->onClicked(*button);
}

// The default button goes first while it is active; once hidden, the first active button in panel
// order takes its place. Null means there is nothing to press.
RewardButton* Popup::FirstButton() const {
    if (buttonDefault && buttonDefault->GetNode().IsActive()) return buttonDefault.Get();
    for (const Node* child : panelButtons ? panelButtons->Children() : std::span<Node* const>()) {
        RewardButton* button = child->GetInChildren<RewardButton>();
        if (button && child->IsActive()) return button;
    }
    return nullptr;
}

void Popup::OnActionClicked(RewardButton& button) {
    GameEngineAudio::Instance()->Click(false);
    if (!reward) return AfterClicked(button);
    ConsumeReward(button);
}

void Popup::ConsumeReward(RewardButton& button) {
    // The answer comes later, when the popup may already show something else, so both callbacks
    // work on this copy and not on the member.
    const GameEnginePlayerAccountReward consumed = *reward;
    // Stays up until the answer; both callbacks have to hide it.
    ShowSpinner(std::string());
    for (const CurrencyAmount& entry : consumed.Currency) {
        if (entry.code != "CA" && entry.code != "CN") continue;
        GameEngineAnalytics::Instance()->VirtualCurrencyChanged(static_cast<int>(entry.amount),
                                                                entry.code, consumed.itemDefinition,
                                                                "Reward", consumed.Id);
    }
    PlayerAccount& account = *PlayerAccount::Instance();
    account.WriteRewardEvent("RewardConsume", "player_reward_consume", consumed.Id);
    Json arguments{{"ItemInstanceID", consumed.itemInstance.instanceId}};
    if (consumed.itemDefinition && consumed.itemDefinition->isRedeemedReward) {
        arguments["NoRedeem"] = true;
    }
    // The button can be destroyed before the answer, for instance by RemoveButtons. The handle
    // then tests false, and neither its action nor the closing runs.
    Handle<RewardButton> pressed(&button);
    account.ExecuteServerScript(
        "ConsumeReward", arguments, Guarded([this, pressed, consumed](const Json&) {
            HideSpinner();
            // Called before AfterClicked, so the reward item still finds the popup open and can
            // work with it.
            if (consumed.itemDefinition) consumed.itemDefinition->OnConsumedReward(*this, consumed);
            if (pressed) AfterClicked(*pressed);
        }),
        Guarded([this, pressed, consumed](const GameEnginePlayerAccountErrorExecuteServerScript&) {
            HideSpinner();
            PlayerAccount::Instance()->WriteRewardEvent(
                "RewardConsumeFailed", "player_reward_consume_failed", consumed.Id);
            // A failure leads on as well, so the player is not held in the popup; just the reward
            // item's OnConsumedReward is left out.
            if (pressed) AfterClicked(*pressed);
        }));
}

void Popup::AfterClicked(RewardButton& button) {
    // The button's own action replaces the closing, so a caller that wants the popup gone has to
    // pop it there.
    if (button.onCustomClicked) return button.onCustomClicked();
    if (menuManager) menuManager->PopMenu();
}

}  // namespace dravelin
