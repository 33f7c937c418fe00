// The other device's calls as the game reads them from a relay frame: the frame, the arguments
// in its bin, and the state stream's steps and end markers.

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "online/sync_stream.h"
#include "platform/services/realtime/websocket_link.h"
#include "platform/services/realtime/websocket_realtime_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dravelin;
    // Whole frames, and arguments as another device packed them.
    if (const auto frame = DecodeFrame(std::string(reinterpret_cast<const char*>(data), size))) {
        if (const auto args = DecodeRpcArgs(*frame)) (void)DecodeSyncData(*args);
    }
    const Json call{{"op", "Rpc"}, {"Args", Json::binary({data, data + size})}};
    if (const auto args = DecodeRpcArgs(call)) (void)DecodeSyncData(*args);
    return 0;
}
