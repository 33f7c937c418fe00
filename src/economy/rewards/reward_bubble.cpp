/*
 * Fills an unlock notice from rewardItem and then follows its animation: Show writes the texts and
 * the picture, OnFullyVisible plays the sound, and OnAnimationDone destroys the node after a short
 * wait. Without a rewardItem, Show changes nothing.
 */
#include "economy/rewards/reward_bubble.h"

#include "data/items/item_registry.h"
#include "framework/audio/audio.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/node.h"

namespace dravelin {

void RewardBubble::Show() {
    if (!rewardItem) return;
    const GameEngineItemDefinition& item = *rewardItem;
    if (rewardText) rewardText->SetText(item.itemName);
    if (rewardCondition) rewardCondition->SetText(Items::Instance()->GetUnlockTextForItem(item));
    if (rewardImage) rewardImage->SetTexture(item.itemSprite);
    if (!labelImageText) return;
    // The text over the picture is optional: when itemSpriteText is empty its node is hidden and
    // its colour stays untouched.
    const bool shown = !item.itemSpriteText.empty();
    labelImageText->GetNode().SetActive(shown);
    if (!shown) return;
    labelImageText->SetText(item.itemSpriteText);
    labelImageText->SetColor(item.itemSpriteTextColor);
}

void RewardBubble::OnFullyVisible() const {
    if (audioClip) GameEngineAudio::Instance()->PlayOneShot(audioClip, true, 1);
}

void RewardBubble::OnAnimationDone() {
    After(kLingerSeconds, [this] { GetNode().Destroy(); });
}

}  // namespace dravelin
