#pragma once

namespace dravelin {

class PanelFeePrizeInfo;

inline constexpr float kAmountFadeSeconds = 0.2f;

/// Fades the fee's and the prize's amounts to `alpha`; at once for no time.
void FadeAmounts(const PanelFeePrizeInfo& panel, float alpha, float seconds);

}  // namespace dravelin
