/*
 * Shows a random tip as soon as it is enabled, then draws again on an unscaled timer until it is
 * disabled.
 */
#include "menus/hub/tip.h"

#include "data/profile/game_profile.h"
#include "platform/canvas/text/text.h"
#include "platform/math/random.h"

namespace dravelin {

void Tip::OnEnable() {
    turning_.Cancel();
    turning_ = Every(
        kSeconds, kSeconds, [this] { NextTip(); }, TimeBase::Unscaled);
    NextTip();
}

void Tip::NextTip() {
    if (!labelText) return;
    const std::vector<std::string>& tips = GameProfile::Instance()->tips;
    if (tips.empty()) return labelText->SetText({});
    // Draws are independent, so the same tip can come twice running.
    const int pick = Random().Range(0, static_cast<int>(tips.size()));
    labelText->SetText(tips[static_cast<std::size_t>(pick)]);
}

}  // namespace dravelin
