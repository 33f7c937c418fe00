#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/account_reward.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "ui/menu/autoplay_steps.h"
#include "ui/menu/menu.h"

namespace dravelin {

class CanvasGroup;
class GameEngineItemDefinition;
class GameEngineRewardPopup;
class GameEngineShopItemPanelAttribute;
class Image;
class ParticleEmitter;
class Text;
namespace theme {
class PushButton;
}

/// One button of the reward popup. Its click goes to the popup, which consumes a reward first.
class RewardButton : public Component {
public:
    Handle<theme::PushButton> button;
    Handle<Text> labelText;
    std::function<void(RewardButton&)> onClicked;
    /// Runs in place of closing the popup; empty for none.
    std::function<void()> onCustomClicked;
};

/// One row of the reward popup: a picture, a text and an "x" + count badge. It fades in after its
/// delay, and bursts into particles, and sounds when it carries a
/// `GameEnginePlayAudioAnimationEvent`, as it appears.
class GameEngineRewardPopupNode : public Component {
public:
    // Set by the view

    Handle<Image> image;
    Handle<Text> label;
    /// Its opacity hides or shows the row.
    Handle<CanvasGroup> panelContent;
    Handle<Node> panelCount;
    Handle<Text> labelCount;
    /// Bursts as the row appears.
    Handle<ParticleEmitter> particleSystem;

    // State

    bool animationEnded = false;
    GameEngineItemDefinition* itemDefinition = nullptr;
    int count = 0;
    Handle<GameEngineRewardPopup> menuReward;

    /// Seconds that the reveal takes once it starts.
    static constexpr float kRevealSeconds = 0.35f;

    void OnCreate() override;
    /// Transparent until `delay` seconds have passed, then `StartAnimation`.
    virtual void Animate(float delay);
    virtual void Set(TextureRef picture, std::string text, int shownCount,
                     std::optional<std::string> currency, GameEngineItemDefinition* item);
    /// Fully shown at once.
    virtual void Show();
    virtual void StartAnimation();
    virtual void PlayRevealAnimation();
    virtual void AnimationDone();
    virtual void OnNodeAdded(GameEngineRewardPopup& /*popup*/) {}

protected:
    /// The share of the reveal so far, from 0 to 1.
    virtual void OnRevealProgress(float /*factor*/) {}

private:
    Ticket reveal_;
};

/// A row for an amount of a currency, whose number counts up while it appears.
class GameEngineRewardPopupNodeCurrency : public GameEngineRewardPopupNode {
public:
    Handle<ParticleEmitter> particleSystemCoin, particleSystemCash, particleSystemSpark;
    std::string currency = "CN";
    /// The share of the amount shown.
    float factor = 0;

    void OnCreate() override;
    void Set(TextureRef picture, std::string text, int shownCount, std::optional<std::string> code,
             GameEngineItemDefinition* item) override;
    void Show() override;
    void OnFrame() override;
    void RefreshLabel();

protected:
    void OnRevealProgress(float value) override;
};

/// The text of a currency row: "250 Coins", "1 Game Pass", "40 XP". Empty for codes without a
/// row of their own.
std::string RewardCurrencyText(std::string_view code, int amount);
/// The number that a counting row shows: never 0, never beyond the amount.
int RewardCountedAmount(int amount, float factor);

/// The popup that shows what a reward, a purchase, a spin or a bundle gives, and collects a reward.
/// It is one object, reused: every caller first pushes it, which resets it, and then fills it.
class GameEngineRewardPopup : public Menu {
public:
    // Set by the view

    Handle<Node> listContent;
    Handle<Node> panelButtons;
    Handle<RewardButton> buttonDefault;
    /// Extra buttons, in `panelButtons`.
    Template buttonTemplate;
    /// Rows of items and of currencies; a row is made inside `listContent`.
    Template templateRewardsNode;
    Template templateRewardsNodeCurrency;
    Handle<Text> labelTitle, labelHeader, labelDescription, labelButton;
    Handle<Image> image;
    TextureRef imageCoins, imageCash, imageEnergy, imageSpin, imageXP;
    AudioClipRef audioClipAnimated;
    /// Plays behind the rows while the popup is animated.
    Handle<ParticleEmitter> particleSystemBackground;

    // State

    GameEngineItemDefinition* item = nullptr;
    std::optional<GameEnginePlayerAccountReward> reward;
    int nodeCount = 0;
    bool enableAnimation = true;
    bool enableEffects = true;
    /// The sound that the next `SetMetadata` plays; empty for none.
    AudioClipRef audioClip;

    /// The gap between the reveals of two rows, in seconds.
    static constexpr float kNodeDelay = 0.4f;

    // What callers fill it with, after pushing it

    /// A reward to collect: its button consumes it on the backend.
    void ShowReward(const GameEnginePlayerAccountReward& shown);
    /// An amount won, as on the wheel.
    void ShowVirtualCurrency(std::string_view code, int amount);
    /// What a bought or granted item gave.
    void ShowPurchasedItem(GameEngineItemDefinition& shown);
    /// What an item holds, without animation or sound.
    void ShowItemContent(GameEngineItemDefinition& shown, const std::string& header,
                         const std::string& description, const std::string& buttonText);
    /// The button runs `onClicked` in place of closing the popup; after the answer when a
    /// reward is shown.
    RewardButton& AddButton(const std::string& caption, std::function<void()> onClicked);
    void RemoveButtons();
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    /// Adds a row for each currency and item that the item holds (its container, else its
    /// bundle), listing only those currencies that a still presentation shows. Nothing for an
    /// item that holds nothing.
    void AddHeldContent(GameEngineItemDefinition& holder);

    // Rows

    void AddCurrencyNode(TextureRef picture, int amount, const std::string& code);
    void AddXPNode(TextureRef picture, int amount);
    void AddSpinNode(TextureRef picture, int amount);
    void AddItemNode(GameEngineItemDefinition& shownItem, int count);
    /// Each id once, in the order of its first occurrence, counted; unknown ids add nothing.
    void AddItemNodes(const std::vector<std::string>& ids);
    void AddNode(GameEngineRewardPopupNode& node);
    /// Moves a row that names where the rest comes from, as the division of a division's prize,
    /// in front of the others, so that the rows read and reveal in order: whence, then what.
    void LeadWith(GameEngineRewardPopupNode& node);
    void SetMetadata();
    void OnActionClicked(RewardButton& button);

    void OnMenuOpening() override;
    /// After a random 2 to 4 s, presses the first button, as the focus would.
    void UpdateAutoplay() override;

    /// The nodes of the rows shown, in order.
    std::vector<GameEngineRewardPopupNode*> Nodes() const;

private:
    enum class Presentation { Purchase, Still };

    void ClearContent();
    void AddContentOf(GameEngineItemDefinition& shown, Presentation presentation,
                      bool itselfWhenEmpty);
    void AddCurrencyEntry(std::string_view code, int amount);
    void ConsumeReward(RewardButton& button);
    void AfterClicked(RewardButton& button);
    GameEngineRewardPopupNode& MakeNode(const Template& fill);
    void SetShownText(const Handle<Text>& text, const std::string& value);
    RewardButton* FirstButton() const;

    AutoplayAnswerDelay autoplayAnswer_;
};

/// A character: its card, with a row for each attribute that it shows.
class RewardPopupCharacter : public GameEngineRewardPopupNode {
public:
    Handle<Node> panelAttributes;
    /// Makes an attribute row under the node it is given.
    std::function<GameEngineShopItemPanelAttribute&(Node&)> panelAttributeTemplate;
    Handle<Image> imageCard;

    void Set(TextureRef picture, std::string text, int shownCount,
             std::optional<std::string> currency, GameEngineItemDefinition* item) override;
};

/// A division, which a division's prize congratulates on. It leads the rows, as what they come
/// from.
class RewardPopupDivision : public GameEngineRewardPopupNode {
public:
    void OnNodeAdded(GameEngineRewardPopup& popup) override;
};

/// A trophy, followed by rows of what it holds; its name in capitals.
class RewardPopupTrophy : public GameEngineRewardPopupNode {
public:
    void OnNodeAdded(GameEngineRewardPopup& popup) override;
};

/// The game's reward popup.
class MenuRewardPopup : public GameEngineRewardPopup {};

}  // namespace dravelin
