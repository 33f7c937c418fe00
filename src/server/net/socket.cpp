#include "server/net/socket.h"

#include <nlohmann/json.hpp>

namespace dravelin::server {

std::optional<Json> ReadFrame(std::string_view bytes) {
    Json message = Json::from_msgpack(bytes.begin(), bytes.end(), true, false);
    const bool isMessage =
        message.is_object() && message.contains("op") && message["op"].is_string();
    if (!isMessage) return std::nullopt;
    return message;
}

Frame WriteFrame(const Json& message) {
    auto bytes = std::make_shared<std::string>();
    Json::to_msgpack(message, *bytes);
    return bytes;
}

Frame ErrorFrame(int code) { return WriteFrame({{"op", "Error"}, {"Code", code}}); }

}  // namespace dravelin::server
