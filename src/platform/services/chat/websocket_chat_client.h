#pragma once

#include <memory>

#include "platform/services/chat/chat_client.h"

namespace dravelin {

/// The chat client of the game's own server, over its WebSocket.
std::unique_ptr<ChatClient> MakeWebSocketChatClient(ChatClient::Listener& listener);

}  // namespace dravelin
