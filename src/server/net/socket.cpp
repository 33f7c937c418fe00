/*
 * Converts between JSON messages and shared MessagePack frames, and holds back the waking of
 * connections while a SendsAfterward lives. Held wakes sit in a per-thread list that Wake fills
 * and the outermost guard's destructor runs, so guards on different threads do not affect each
 * other.
 */
#include "server/net/socket.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/message_pack.h"

namespace dravelin::server {

std::optional<Json> ReadFrame(std::string_view bytes, const MessagePackBounds& bounds) {
    std::optional<Json> message = ReadMessagePack(bytes, bounds);
    const bool isMessage =
        message && message->is_object() && message->contains("op") && (*message)["op"].is_string();
    if (!isMessage) return std::nullopt;
    return message;
}

Frame WriteFrame(const Json& message) {
    auto bytes = std::make_shared<std::string>();
    Json::to_msgpack(message, *bytes);
    return bytes;
}

namespace {

struct PendingWakes {
    bool active = false;
    std::vector<std::function<void()>> wakes;
};
thread_local PendingWakes pending;

}  // namespace

SendsAfterward::SendsAfterward() : outermost_(!pending.active) { pending.active = true; }

SendsAfterward::~SendsAfterward() {
    if (!outermost_) return;
    // Lowered before the loop: a Wake called from inside it would then run at once and not grow
    // the vector being walked.
    pending.active = false;
    // A wake only posts work elsewhere, so none of them adds to the list.
    for (auto& wake : pending.wakes) wake();
    pending.wakes.clear();
}

void SendsAfterward::Wake(std::function<void()> wake) {
    if (!pending.active) return wake();
    pending.wakes.push_back(std::move(wake));
}

Frame ErrorFrame(int code) { return WriteFrame({{"op", "Error"}, {"Code", code}}); }

}  // namespace dravelin::server
