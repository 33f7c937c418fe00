/*
 * Turns JSON written by the other side of a match into checked values. The small readers test type
 * and range or length, and give an empty optional on a mismatch instead of throwing.
 * ReadOpponentCard replaces most of those with defaults, so one bad property costs only itself,
 * while ReadTimerAndScore refuses the whole pair.
 */
#include "online/opponent_reading.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "framework/core/defs.h"
#include "platform/formats/json.h"
#include "protocol/shown_names.h"

namespace dravelin {
namespace {

// A number written as 3.0 counts as floating point and is refused. An unsigned value too large for
// 64 signed bits turns negative in the conversion and fails the range check.
std::optional<int> ReadCount(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < 0 || number > kMaxReportedCount) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<float> ReadTimer(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double timer = value.get<double>();
    // The finite test is needed because NaN compares false with both bounds and would otherwise
    // pass.
    if (!std::isfinite(timer) || timer < 0 || timer > Defs::kOnlineMatchTime) return std::nullopt;
    return static_cast<float>(timer);
}

std::optional<int> IntProperty(const Json& properties, const std::string& key) {
    const auto found = properties.find(key);
    if (found == properties.end() || !found->is_number_integer()) return std::nullopt;
    // Read as 64 bits first, so that 3000000000 is refused instead of wrapping when narrowed to
    // int.
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

/// A shirt number as the team editor allows it, written in plain digits.
std::optional<int> ShirtNumber(const std::string& text) {
    int number = 0;
    // The whole text must be consumed: "7" gives 7, while "7a", " 7" and "+7" are refused. "-3"
    // parses but fails the range check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (number < 1 || number > TeamDefinition::kMaxNumber) return std::nullopt;
    return number;
}

OpponentCard::Figure ReadFigure(const Json& properties, int slot) {
    OpponentCard::Figure figure;
    // Shown as the other side wrote it, so cleaned as a display name is.
    if (const auto name = TextProperty(properties, SlotKey(slot, "Name"))) {
        figure.name = CleanShownName(*name, static_cast<int>(kMaxNameText));
    }
    if (const auto no = TextProperty(properties, SlotKey(slot, "No"))) figure.no = ShirtNumber(*no);
    figure.defaultCharacter = TextProperty(properties, SlotKey(slot, "Default")).value_or("");
    figure.purchasedCharacter = TextProperty(properties, SlotKey(slot, "Purchased")).value_or("");
    return figure;
}

}  // namespace

std::string SlotKey(int slot, std::string_view field) {
    // Slots count from 0, so slot 0 with "Name" gives "Player0Name".
    return fmt::format("Player{}{}", slot, field);
}

std::optional<std::string> TextProperty(const Json& properties, const std::string& key,
                                        std::size_t maxLength) {
    const auto found = properties.find(key);
    if (found == properties.end() || !found->is_string()) return std::nullopt;
    const auto& text = found->get_ref<const std::string&>();
    // The limit counts bytes, and longer text is refused, not cut.
    if (text.size() > maxLength) return std::nullopt;
    return text;
}

std::optional<TimerAndScore> ReadTimerAndScore(const Json& args) {
    if (!args.is_array() || args.size() != 2) return std::nullopt;
    const auto timer = ReadTimer(args[0]);
    const auto score = ReadCount(args[1]);
    if (!timer || !score) return std::nullopt;
    return TimerAndScore{*timer, *score};
}

// Anything but an object yields an untouched default card.
OpponentCard ReadOpponentCard(const Json& properties) {
    OpponentCard card;
    if (!properties.is_object()) return card;
    card.location = TextProperty(properties, "Location").value_or("");
    card.rank = IntProperty(properties, "Rank").value_or(1);
    // A missing bet counts as 0, and a negative one such as -50 is raised to 0.
    card.bet = std::max(0, IntProperty(properties, "Bet").value_or(0));
    card.avatarUrl = TextProperty(properties, "AvatarURL", kMaxAddressText).value_or("");
    card.profileImage = TextProperty(properties, "ProfileImage", kMaxPictureText).value_or("");
    card.backendId = TextProperty(properties, "BackendId").value_or("");
    // Kept optional, so a missing team can be told from an empty text.
    card.team = TextProperty(properties, "Team");
    for (int slot = 0; slot < kPlayersPerTeam; ++slot) {
        card.figures[slot] = ReadFigure(properties, slot);
    }
    return card;
}

}  // namespace dravelin
