#pragma once

#include <cstddef>

namespace dravelin {

/// The most one WebSocket frame of the realtime and chat services may hold, either way. A "Joined"
/// frame carries the properties of everybody in the room; for the two players of a battle, each at
/// the most that the game publishes (a profile picture of 30000 characters and texts of bounded
/// length, some 36 KiB), it stays under half of this.
inline constexpr std::size_t kMaxSocketFrameBytes = 128u << 10;

}  // namespace dravelin
