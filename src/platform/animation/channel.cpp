/*
 * Mirrors an animation channel left to right: MirrorChannel swaps the sides in its target name,
 * and MirrorValue flips its values to match.
 */
#include "platform/animation/channel.h"

#include <string_view>

namespace dravelin {

ClipChannel MirrorChannel(ClipChannel channel) {
    if (channel.kind == ChannelKind::Value) return channel;
    constexpr std::string_view kSides[] = {"Left", "Right"};
    std::string& name = channel.target;
    for (std::size_t at = 0; at < name.size(); ++at) {
        for (const int side : {0, 1}) {
            if (!std::string_view(name).substr(at).starts_with(kSides[side])) continue;
            name.replace(at, kSides[side].size(), kSides[1 - side]);
            // Without this break, a "Left" just turned into "Right" would match the second side
            // and be turned back.
            break;
        }
    }
    return channel;
}

Vec3 MirrorValue(ChannelKind kind, Vec3 value) {
    if (kind == ChannelKind::Rotation) return {value.x, -value.y, -value.z};
    if (kind == ChannelKind::Position) return {-value.x, value.y, value.z};
    return value;
}

}  // namespace dravelin
