/*
 * Brings both amounts to the same alpha, either at once or by a tween that starts from the alpha
 * each has now, so that it begins without a jump.
 */
#include "menus/setup/amount_fade.h"

#include "economy/coins/panel_price_info.h"
#include "platform/animation/tween.h"
#include "platform/canvas/text/text.h"

namespace dravelin {

void FadeAmounts(const PanelFeePrizeInfo& panel, float alpha, float seconds) {
    for (const Handle<PanelPriceInfo>& info : {panel.panelFeeInfo, panel.panelPrizeInfo}) {
        Text& amount = *info->labelPrice;
        if (seconds <= 0) {
            amount.SetAlpha(alpha);
            continue;
        }
        // Unscaled time keeps the fade independent of the game's time scale.
        TweenValue<float>(amount, amount.GetColor().a, alpha,
                          [&amount](float value) { amount.SetAlpha(value); },
                          {.seconds = seconds, .timeBase = TimeBase::Unscaled});
    }
}

}  // namespace dravelin
