#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "protocol/client_width.h"
#include "protocol/wire_types.h"

namespace dravelin {

/// How large a MessagePack value from outside may be, beyond its bytes. Decoding recurses once a
/// level, and an ordered map looks at each member before it to add one, so both are bounded before
/// it starts. The defaults are those of a client's frames.
struct MessagePackBounds {
    int maxDepth = 16;
    /// Values at every level, a map's keys included.
    std::size_t maxValues = 8192;
    std::size_t maxMapMembers = kMaxClientMembers;
    /// Members looked at over all maps to add the ones after them, n·(n−1)/2 for a map of n.
    std::size_t maxMemberLooks = kMaxClientMemberLooks;
};

/// The one value that all of `bytes` hold, or none when they hold anything else or pass the
/// bounds. Each declared length is checked against the bytes that are left before anything is
/// read into memory.
std::optional<Json> ReadMessagePack(std::string_view bytes, const MessagePackBounds& bounds = {});

}  // namespace dravelin
