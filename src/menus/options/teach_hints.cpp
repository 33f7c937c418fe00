/*
 * Counts down to a hint, records in the save that it was offered, and shows it where the device
 * suits. TeachHint holds the timing and the record; its subclasses switch their own images, and
 * the swipe hint also moves its finger each frame while shown.
 */
#include "menus/options/teach_hints.h"

#include "framework/config/device.h"
#include "framework/storage/storage.h"
#include "platform/animation/animator.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/ui_rect.h"
#include "platform/scene/time.h"

namespace dravelin {

std::string TeachHint::StorageKey(std::string_view hintName) {
    return "TeachFinger_" + std::string(hintName);
}

void TeachHint::OnCreate() {
    if (animator) animator->SetEnabled(false);
    SetShown(false);
}

void TeachHint::OnFrame() {
    if (delay < 0) return;
    // Menus run on unscaled time, so that a hint also counts down over a paused match.
    delay -= Time::Delta(TimeBase::Unscaled);
    // The count is now negative, so the guard above ends the countdown after a single offer.
    if (delay < 0) ShowFinger();
}

void TeachHint::OnDisable() {
    if (shown_) SetShown(false);
    shown_ = false;
}

void TeachHint::ShowFinger() {
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    const std::string key = StorageKey(GetNode().name);
    if (storage.plist.getBool(key, false)) return;
    // Recorded before the device check, so a hint that does not fit the device is used up as well.
    storage.plist.setBool(key, true);
    storage.Save();
    if (!ShowsHere()) return;

    shown_ = true;
    SetShown(true);
    if (animator) {
        animator->SetEnabled(true);
        animator->Play(kAnimation);
    }
}

bool PanelTeachSwipe::ShowsHere() const { return !GameEngineDevice::Instance()->IsAndroidTV(); }

void PanelTeachSwipe::SetShown(bool shown) {
    if (imageFinger) imageFinger->GetNode().SetActive(shown);
}

void PanelTeachSwipe::OnFrame() {
    TeachHint::OnFrame();
    if (!shown() || !imageFinger) return;
    // The right-to-left hint mirrors the same animation: a position of 0.2 puts the finger at 0.8.
    const float x = direction == Direction::LeftToRight ? animatedPosition : 1 - animatedPosition;
    UiRect::Of(imageFinger->GetNode()).SetAnchors({x, 0.5f}, {x, 0.5f});
}

void PanelTeachTouch::SetShown(bool shown) {
    for (const Handle<Image>& image : images) {
        if (image) image->GetNode().SetActive(shown);
    }
}

}  // namespace dravelin
