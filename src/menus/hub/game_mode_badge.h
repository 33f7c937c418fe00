#pragma once

#include <optional>
#include <string>

#include "account/title_data/screen_records.h"
#include "platform/scene/node.h"
#include "platform/system/clock.h"

namespace dravelin {

class Text;

/// A promotion on a hub button, from title data, with the time it has left.
class GameModeBadge : public Component {
public:
    /// The key of title data's game modes.
    std::string id;
    Handle<Text> labelText;

    // State

    std::optional<PlayerAccountTitleDataGameMode> mode;
    /// None for a promotion without an end.
    std::optional<UtcTime> promotionEnd;

    /// The promotion's text with "#TIME#" in place of the time left, as "1 Day, 00:00:05".
    static std::string FormatPromotion(const std::string& text, std::chrono::seconds left);
    /// A time of day without a zone counts as UTC.
    static std::optional<UtcTime> ParsePromotionTime(const std::string& text);

    void Configure();
    void ConfigureBadge();
    void UpdateBadge();

private:
    Ticket updating_;
};

}  // namespace dravelin
