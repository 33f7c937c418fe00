/*
 * Runs the rows of the reward popup. Set fills a row, Animate hides it and starts a delay,
 * StartAnimation fades it in, and the end of the fade calls Show and then AnimationDone. A
 * currency row takes the fade's progress as its factor and rewrites its amount each frame until
 * animationEnded is set. Character, division and trophy rows reuse this reveal and add their own
 * work in Set or OnNodeAdded.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "economy/rewards/menu_reward_popup.h"
#include "economy/shop/shop_item.h"
#include "framework/core/defs.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/unicode.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/scene.h"
#include "ui/widgets/play_audio_animation_event.h"

namespace dravelin {
namespace {

/// A row's picture swells in from a little smaller. Its words only fade in: they keep their size,
/// which on some screens is already the least that text may have.
constexpr float kRevealStartScale = 0.85f;

void SetActive(const Handle<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void SetOpacity(const Handle<CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

void StopEmitting(const Handle<ParticleEmitter>& effect) {
    if (effect) effect->StopAndClear();
}

}  // namespace

// Coins turn plural from 2 up: 1 gives "1 Coin", 2 gives "2 Coins". An unknown code gives an empty
// text.
std::string RewardCurrencyText(std::string_view code, int amount) {
    if (code == "CN") return fmt::format("{} Coin{}", amount, amount >= 2 ? "s" : "");
    if (code == "CA") return fmt::format("{} Cash", amount);
    if (code == "EN") {
        return fmt::format("{} {}", amount,
                           amount > 1 ? Defs::kEnergyNamePlural : Defs::kEnergyName);
    }
    if (code == "XP") return fmt::format("{} XP", amount);
    return {};
}

// Holds the factor to 0 to 1 and cuts off the fraction: 25 at 0.5 is 12.5, shown as 12. The result
// is at least 1, so the count-up starts at 1.
int RewardCountedAmount(int amount, float factor) {
    const auto shown = static_cast<int>(static_cast<float>(amount) * std::clamp(factor, 0.f, 1.f));
    return std::max(shown, 1);
}

// A row

using Row = GameEngineRewardPopupNode;

void Row::OnCreate() {
    Component::OnCreate();
    StopEmitting(particleSystem);
}

void Row::Animate(float delay) {
    SetOpacity(panelContent, 0);
    // The same handle holds first the delay and later the fade, so cancelling it stops an earlier
    // run at either stage.
    reveal_.Cancel();
    reveal_ = After(
        delay, [this] { StartAnimation(); }, TimeBase::Unscaled);
}

// The reveal: the row fades in while its picture swells and its amount counts up, then shows for
// good.
void Row::StartAnimation() {
    if (image) {
        image->GetNode().SetLocalScale(Vec3(kRevealStartScale));
        TweenLocalScale(image->GetNode(), Vec3(1),
                        {.seconds = kRevealSeconds, .timeBase = TimeBase::Unscaled});
    }
    reveal_ =
        Tween(*this,
              [this](float progress) {
                  SetOpacity(panelContent, progress);
                  OnRevealProgress(progress);
              },
              {.seconds = kRevealSeconds, .timeBase = TimeBase::Unscaled, .onComplete = [this] {
                   Show();
                   AnimationDone();
               }});
}

void Row::Set(TextureRef picture, std::string text, int shownCount,
              // NOLINTNEXTLINE(performance-unnecessary-value-param): as in the call it overrides
              std::optional<std::string> /*currency*/, GameEngineItemDefinition* item) {
    if (label) label->SetText(std::move(text));
    if (image) image->SetTexture(std::move(picture));
    count = shownCount;
    itemDefinition = item;
    // The badge appears from 2 up: a count of 1 hides it, 3 shows x3. Currency rows are built
    // without one, hence the null checks.
    SetActive(panelCount, count >= 2);
    if (labelCount) labelCount->SetText(fmt::format("x{}", count));
}

// Sets full opacity and scale itself, so the row ends right even without the reveal before it.
// Sound and particles also need a menuReward with enableEffects on.
void Row::Show() {
    SetOpacity(panelContent, 1);
    if (image) image->GetNode().SetLocalScale(Vec3(1));
    if (!menuReward || !menuReward->enableEffects) return;
    PlayRevealAnimation();
    if (const auto* sound = GetNode().Get<GameEnginePlayAudioAnimationEvent>()) {
        sound->PlayAudioAnimationEvent();
    }
}

void Row::PlayRevealAnimation() {
    if (!particleSystem) return;
    particleSystem->GetNode().SetActive(true);
    particleSystem->StopAndClear();
    particleSystem->Play();
}

void Row::AnimationDone() { animationEnded = true; }

// A row of a currency

using CurrencyRow = GameEngineRewardPopupNodeCurrency;

void CurrencyRow::OnCreate() {
    Row::OnCreate();
    animationEnded = false;
    // The base class stops only particleSystem, which RefreshLabel picks later from these three.
    for (const Handle<ParticleEmitter>& effect :
         {particleSystemCoin, particleSystemCash, particleSystemSpark}) {
        StopEmitting(effect);
    }
}

void CurrencyRow::Set(TextureRef picture, std::string text, int shownCount,
                      std::optional<std::string> code, GameEngineItemDefinition* item) {
    Row::Set(std::move(picture), std::move(text), shownCount, code, item);
    // Without a code the row keeps its earlier currency. RefreshLabel then replaces the text
    // passed in with one made from the currency and count.
    if (code) currency = *code;
    RefreshLabel();
}

// Also picks the burst that PlayRevealAnimation plays, so it must run before Row::Show. For CN
// with a count of 40, a factor of 0.5 gives "20 Coins" and the coin burst.
void CurrencyRow::RefreshLabel() {
    if (label) label->SetText(RewardCurrencyText(currency, RewardCountedAmount(count, factor)));
    particleSystem = currency == "CN"   ? particleSystemCoin
                     : currency == "CA" ? particleSystemCash
                                        : particleSystemSpark;
}

void CurrencyRow::Show() {
    factor = 1;
    RefreshLabel();
    Row::Show();
}

void CurrencyRow::OnFrame() {
    if (!animationEnded) RefreshLabel();
}

void CurrencyRow::OnRevealProgress(float value) { factor = value; }

// A character's card

void RewardPopupCharacter::Set(TextureRef picture, std::string text, int shownCount,
                               std::optional<std::string> currency,
                               GameEngineItemDefinition* item) {
    Row::Set(std::move(picture), std::move(text), shownCount, std::move(currency), item);
    if (!item) return;
    if (imageCard) imageCard->SetTexture(item->itemSpriteBackground);
    if (!panelAttributes) return;
    // Clears the rows of an earlier item, so that setting the card again doesn't pile up
    // attributes.
    panelAttributes->DestroyChildren();
    if (!panelAttributeTemplate) return;
    std::vector<GameEngineShopItemPanelAttribute*> rows;
    Build([&] {
        for (const GameEngineItemAttribute* attribute : item->attributes) {
            if (!attribute->display) continue;
            rows.push_back(&panelAttributeTemplate(*panelAttributes));
            rows.back()->SetAttribute(*attribute, *item);
        }
    });
    for (GameEngineShopItemPanelAttribute* row : rows) row->UpdateValue();
}

// A division

void RewardPopupDivision::OnNodeAdded(GameEngineRewardPopup& popup) { popup.LeadWith(*this); }

// A trophy

void RewardPopupTrophy::OnNodeAdded(GameEngineRewardPopup& popup) {
    // Needs Set to have run, as it reads the item and the label text that Set stored.
    if (itemDefinition) popup.AddHeldContent(*itemDefinition);
    if (label) label->SetText(ToUpper(label->GetText()));
}

}  // namespace dravelin
