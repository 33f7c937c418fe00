#pragma once

#include <cstddef>

namespace dravelin {

/// The most members of one object or map that a client sends, in a request or a frame. Each
/// member is compared with those before it as an ordered object is built, so width costs the
/// square of its members, where all else costs what it holds; it is bounded before anything is
/// built. The game's widest are a battle player's properties (51 members) and a division's teams
/// in its season (48).
inline constexpr std::size_t kMaxClientMembers = 128;
/// Members looked at over all objects or maps of one request or frame, n·(n−1)/2 for one of n: two
/// as wide as `kMaxClientMembers` (8,128 each) and the members around them, or many narrower ones.
inline constexpr std::size_t kMaxClientMemberLooks = 1 << 14;

}  // namespace dravelin
