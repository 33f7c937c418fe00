#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/realtime/realtime_client.h"

namespace dravelin {

/// The realtime client of the game's own server: one WebSocket, whatever transport the settings
/// name.
std::unique_ptr<RealtimeClient> MakeWebSocketRealtimeClient();

/// A remote call as it travels: the arguments are a MessagePack array inside a `bin`.
Json EncodeRpc(int viewId, const std::string& method, const Json& args, RpcTarget target);
/// The arguments of an "Rpc" frame; empty unless they are such an array.
std::optional<Json> DecodeRpcArgs(const Json& frame);

}  // namespace dravelin
