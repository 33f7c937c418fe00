/*
 * Shows a hub button's promotion text and counts it down until the promotion ends, when the badge
 * hides itself. Configure looks up the title data entry for id, ConfigureBadge works out the end
 * and starts a half-second timer, and UpdateBadge rewrites the text on its ticks. A promotion
 * without an end shows its text as written.
 */
#include "menus/hub/game_mode_badge.h"

#include <fmt/format.h>

#include "account/player_account.h"
#include "framework/helpers/clock_text.h"
#include "framework/helpers/iso_date.h"
#include "framework/helpers/texts.h"
#include "platform/canvas/text/text.h"

namespace dravelin {

// 172805 seconds left turn "Ends in #TIME#" into "Ends in 2 Days, 00:00:05"; with less than a day
// the clock stands alone.
std::string GameModeBadge::FormatPromotion(const std::string& text, std::chrono::seconds left) {
    const DaysAndClockText span = DaysAndClock(left);
    std::string time = span.clock;
    if (span.days > 1) {
        time = fmt::format("{} Days, {}", span.days, span.clock);
    } else if (span.days == 1) {
        time = "1 Day, " + span.clock;
    }
    return Replaced(text, "#TIME#", time);
}

std::optional<UtcTime> GameModeBadge::ParsePromotionTime(const std::string& text) {
    // The end is meant as it stands, whatever the zone of this device.
    const std::size_t clock = text.find_first_of("Tt ");
    if (clock == std::string::npos) return ParseIsoDate(text + "T00:00:00Z");
    // The search starts at the clock, because the hyphens of the date would pass for an offset:
    // "2030-05-01 18:00" has no zone after the space and gets a Z.
    const bool zoned = text.find_first_of("Zz+-", clock) != std::string::npos;
    return ParseIsoDate(zoned ? text : text + "Z");
}

void GameModeBadge::Configure() {
    mode.reset();
    promotionEnd.reset();
    const auto& modes = PlayerAccount::Instance()->titleData.GameMode;
    if (modes && !modes->empty()) {
        const auto entry = modes->find(id);
        if (entry != modes->end() && !entry->second.promotionText.empty()) mode = entry->second;
    }
    ConfigureBadge();
}

void GameModeBadge::ConfigureBadge() {
    updating_.Cancel();
    if (!mode) return GetNode().SetActive(false);
    if (!mode->promotionTime.empty()) promotionEnd = ParsePromotionTime(mode->promotionTime);
    GetNode().SetActive(true);
    updating_ = Every(
        0.5f, 0.5f, [this] { UpdateBadge(); }, TimeBase::Unscaled);
    // Comes after the timer is set, since this first update cancels it and hides the node again if
    // the promotion is already over.
    UpdateBadge();
}

void GameModeBadge::UpdateBadge() {
    if (!mode) return;
    if (!promotionEnd) {
        if (labelText) labelText->SetText(mode->promotionText);
        return;
    }
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(
        *promotionEnd - Engine::Get<Clock>().UtcNow());
    if (left.count() <= 0) {
        updating_.Cancel();
        return GetNode().SetActive(false);
    }
    if (labelText) labelText->SetText(FormatPromotion(mode->promotionText, left));
}

}  // namespace dravelin
