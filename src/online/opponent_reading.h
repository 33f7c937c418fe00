#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/definitions/team_definition.h"
#include "platform/formats/json_fwd.h"

namespace dravelin {

// What this device reads of the other device of a battle: the arguments of its calls and the
// properties that it publishes as it joins. What is not well formed counts for nothing.

/// Bounds of what a side may publish as a text, which this device keeps to as well. With them, two
/// players' properties fit one frame of the service with room to spare.
inline constexpr std::size_t kMaxNameText = 64;
inline constexpr std::size_t kMaxAddressText = 2048;
/// A published picture is JPEG text of at most this many characters; longer ones are not read.
inline constexpr int kMaxPictureText = 30000;
/// The property of a figure of a side's team, as "Player3Name".
std::string SlotKey(int slot, std::string_view field);

/// The text under `key`, unless it is missing, of another type or longer than `maxLength` bytes.
std::optional<std::string> TextProperty(const Json& properties, const std::string& key,
                                        std::size_t maxLength = kMaxNameText);

/// Nothing that a side reports of its match can be larger.
inline constexpr int kMaxReportedCount = 100000;

/// What `OnSendTimerAndScore` tells as the other side's turn ends: its clock and its goals.
struct TimerAndScore {
    float timer = 0;
    int score = 0;
};

/// Exactly two arguments, a timer within an online match's time and a count from 0 to
/// `kMaxReportedCount`; none when the call counts for nothing.
std::optional<TimerAndScore> ReadTimerAndScore(const Json& args);

/// A side as its published properties show it, each property read on its own: one that is
/// missing, of another type, too long or out of range gives the default.
struct OpponentCard {
    std::string location;
    int rank = 1;
    /// Never below 0.
    int bet = 0;
    /// Empty for none.
    std::string avatarUrl, profileImage, backendId;
    /// The id of its team, as this game may know it.
    std::optional<std::string> team;

    /// A figure of its team; what is empty or absent keeps the team's own.
    struct Figure {
        /// Cleaned as a display name is.
        std::string name;
        std::optional<int> no;
        std::string defaultCharacter, purchasedCharacter;
    };
    std::array<Figure, kPlayersPerTeam> figures;
};

/// Reads any value: what is not an object gives an empty card.
OpponentCard ReadOpponentCard(const Json& properties);

}  // namespace dravelin
