#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "protocol/wire_types.h"

namespace dravelin {

/// How large a MessagePack value from outside may be, beyond its bytes. Decoding recurses once a
/// level, and an ordered map looks at each member before it to add one, so both are bounded
/// before it starts. The widest map that a client sends is a room's or a player's properties, at
/// most 256 members (the game publishes some fifty).
struct MessagePackBounds {
    int maxDepth = 16;
    /// Values at every level, a map's keys included.
    std::size_t maxValues = 8192;
    std::size_t maxMapMembers = 512;
    /// Members looked at over all maps to add the ones after them, n·(n−1)/2 for a map of n: one
    /// map as wide as `maxMapMembers`, or many narrower ones.
    std::size_t maxMemberLooks = 512 * 511 / 2;
};

/// The one value that all of `bytes` hold, or none when they hold anything else or pass the
/// bounds. Each declared length is checked against the bytes that are left before anything is
/// read into memory.
std::optional<Json> ReadMessagePack(std::string_view bytes, const MessagePackBounds& bounds = {});

}  // namespace dravelin
