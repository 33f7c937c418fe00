// The other device of a battle as the game reads it from a relay frame: the frame, the arguments
// in its bin as each of its calls reads them (the state stream's steps and end markers, the timer
// and score of a turn change and the final score), and the properties that it publishes as it
// joins or changes, alone or among a room's players, with its picture.

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/helpers/misc.h"
#include "online/opponent_reading.h"
#include "online/sync_stream.h"
#include "platform/services/realtime/websocket_link.h"
#include "platform/services/realtime/websocket_realtime_client.h"
#include "platform/services/realtime/wire_reading.h"
#include "protocol/final_score.h"

namespace {

using namespace dravelin;

void ReadCalls(const Json& args) {
    (void)DecodeSyncData(args);
    (void)ReadTimerAndScore(args);
    (void)ReadFinalScore(args);
}

/// With the picture that the side shows, as the opponent's is shown.
void ReadProperties(const Json& properties) {
    const OpponentCard card = ReadOpponentCard(properties);
    if (!card.profileImage.empty()) (void)GameEngineMisc::StringToAvatar(card.profileImage);
}

void ReadParticipants(const Json& frame) {
    ReadProperties(wire::Map(frame, "Properties"));
    const auto players = frame.find("Players");
    if (players == frame.end() || !players->is_array()) return;
    for (const Json& entry : *players) {
        if (entry.is_object()) ReadProperties(wire::Map(entry, "Properties"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Whole frames, and arguments as another device packed them.
    if (const auto frame = DecodeFrame(std::string(reinterpret_cast<const char*>(data), size))) {
        if (const auto args = DecodeRpcArgs(*frame)) ReadCalls(*args);
        ReadParticipants(*frame);
    }
    const Json call{{"op", "Rpc"}, {"Args", Json::binary({data, data + size})}};
    if (const auto args = DecodeRpcArgs(call)) ReadCalls(*args);
    return 0;
}
