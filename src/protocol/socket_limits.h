#pragma once

#include <cstddef>

namespace dravelin {

/// The most one WebSocket frame of the realtime and chat services may hold, either way. A "Joined"
/// frame carries the properties of everybody in the room; for the two players of a battle, each at
/// the most that the game publishes (a profile picture of 30000 characters and texts of bounded
/// length, some 36 KiB), it stays under half of this.
inline constexpr std::size_t kMaxSocketFrameBytes = 128u << 10;

/// The most that one player's published properties, and a room's own, may take as MessagePack.
/// The game publishes well within them; larger ones are refused, so that the "Joined" frame of a
/// room of two, which carries all three, always fits a frame.
inline constexpr std::size_t kMaxPlayerPropertiesBytes = 48u << 10;
inline constexpr std::size_t kMaxRoomPropertiesBytes = 16u << 10;
/// Room for the rest of a "Joined" frame: names, numbers and the keys around the properties.
inline constexpr std::size_t kJoinedFrameOverheadBytes = 8u << 10;
static_assert(2 * kMaxPlayerPropertiesBytes + kMaxRoomPropertiesBytes + kJoinedFrameOverheadBytes <=
              kMaxSocketFrameBytes);

}  // namespace dravelin
