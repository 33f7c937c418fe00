/*
 * Builds challenges in two ways: one to send, whose new id is kept both in `uid` and under "UID"
 * in `data`, and one read from a chat message, where `data` and `uid` are filled only as far as
 * the payload has the expected shape.
 */
#include "online/chat/challenge_request.h"

#include <array>
#include <cstdint>
#include <random>

#include <fmt/format.h>

#include "online/chat/chat_message.h"

namespace dravelin {

std::string NewChallengeUid() {
    // Not the game's generator: an identity must not depend on, or disturb, a match's draws.
    static std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    // Both draws are used whole: `high` gives 32, 16 and 16 bits, `low` gives 16 and 48, padded
    // with zeros to a fixed width.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFull);
}

// `data` reads `uid`, so `uid` must stay declared before it in the struct.
GameEngineChallengeRequest::GameEngineChallengeRequest(std::string playerID, std::string playerName,
                                                       TextureRef playerProfileImage)
    : playerName(std::move(playerName)),
      playerID(std::move(playerID)),
      playerProfileImage(std::move(playerProfileImage)),
      uid(NewChallengeUid()),
      data(Data{{"UID", uid}}) {}

GameEngineChallengeRequest::GameEngineChallengeRequest(const GameEngineChatMessage& message)
    : playerName(message.senderPlayerName()),
      playerID(message.senderPlayerID()),
      playerProfileImage(message.senderPlayerImage()) {
    const Json& payload = message.payload();
    if (!payload.is_object()) return;
    const auto found = payload.find("ChallengeData");
    if (found == payload.end() || !found->is_object()) return;
    data.emplace();
    for (const auto& [key, value] : found->items()) {
        if (value.is_string()) (*data)[key] = value.get<std::string>();
    }
    // Without a textual "UID", `data` is set but `uid` stays empty.
    if (const auto id = data->find("UID"); id != data->end()) uid = id->second;
}

}  // namespace dravelin
