// The chat half of the network manager: friends' status and challenge messages.

#include <algorithm>

#include "account/player_account.h"
#include "account/services/push_notification.h"
#include "framework/core/game_engine.h"
#include "online/chat/chat_message.h"
#include "online/network_manager.h"
#include "platform/formats/json.h"
#include "platform/formats/log.h"
#include "platform/services/backend/backend.h"
#include "platform/services/backend_address.h"
#include "platform/services/chat/chat_client.h"

namespace dravelin {

namespace {

/// Immediate reconnections after a loss, before only the regular check tries.
constexpr int kChatReconnectTries = 5;
/// At most one request waits per sender, and requests from more senders than this are dropped.
constexpr std::size_t kMaxPendingChallenges = 32;

// The next three words tell a receiving device what a challenge message is. They are matched
// exactly, so both devices have to use the same spelling.
constexpr const char* kChallengeRequest = "ChallengeRequest";
constexpr const char* kChallengeIgnore = "ChallengeIgnore";
constexpr const char* kChallengeAbort = "ChallengeAbort";
// The payload object travels under this key, and the reason for a refusal is one entry inside that
// object.
constexpr const char* kChallengeData = "ChallengeData";
constexpr const char* kIgnoreReason = "IgnoreReason";

const std::string& OwnPlayerID() {
    return PlayerAccount::Instance()->userProfile.userPlayerAccountID;
}

}  // namespace

// The connection

void GameEngineNetworkManager::ConnectChat(const std::string& userID) {
    // The user is remembered only past this check. Calling this again for the same user replaces
    // the client, which is how both kinds of reconnection work.
    if (!IsSupported()) return;
    if (chatClient) {
        // This may run inside the old client's own callback, so it lives until the next frame.
        chatClient->Disconnect();
        retiredChatClients_.push_back(std::move(chatClient));
    }
    // Friends have to go with the old client. AddChatFriend returns early for a known friend, so
    // an entry kept here would never be announced to the new client. OnConnected fills the list
    // again.
    chatFriends.clear();
    // Stored before the client is made, because CheckConnection and OnDisconnected reconnect with
    // this name. They pass this very string in, and assigning it to itself changes nothing.
    lastChatUser = userID;
    chatClient = MakeChatClient();
    if (!chatClient) return;
    RealtimeSettings settings;
    settings.serverUrl = Engine::Get<BackendAddress>().url;
    // Address and ticket are read on each attempt, so a reconnection uses the session ticket
    // current at that moment.
    settings.ticket = Backend::Current().sessionTicket;
    settings.appVersion = "1.0";
    chatClient->Connect(settings, userID);
}

void GameEngineNetworkManager::CheckConnection() {
    // Only a client that reports Disconnected is replaced; one in any other state, such as still
    // connecting, is left to carry on.
    if (!chatClient || chatClient->State() != ChatState::Disconnected) return;
    if (Engine::Get<BackendAddress>().url.empty() || lastChatUser.empty()) return;
    ConnectChat(lastChatUser);
}

// Listeners hear first. Then the stored status is sent again, since a client made by ConnectChat
// has not been told it, and the friends are reloaded. Clearing the counter gives the next loss its
// full set of immediate tries.
void GameEngineNetworkManager::OnConnected() {
    FanOut([](INetworkManagerListener& listener) { listener.OnChatConnected(); });
    SetChatOnlineStatus(chatOnlineStatus, chatOnlineMessage);
    UpdateChatFriends();
    reconnectTries = 0;
}

// Losses one to five in a row each reconnect at once. The sixth logs and moves the counter to 6,
// so later losses pass silently here until OnConnected sets it back to 0. CheckConnection does not
// look at the counter and goes on trying.
void GameEngineNetworkManager::OnDisconnected() {
    if (lastChatUser.empty()) return;
    if (reconnectTries < kChatReconnectTries) {
        ++reconnectTries;
        ConnectChat(lastChatUser);
    } else if (reconnectTries == kChatReconnectTries) {
        reconnectTries = kChatReconnectTries + 1;
        LogError("GameEngineNetworkManager: chat disconnected, giving up...");
    }
}

// The status is kept even without a client, and OnConnected delivers it once there is a
// connection.
void GameEngineNetworkManager::SetChatOnlineStatus(int status, const std::string& statusMessage) {
    chatOnlineStatus = status;
    chatOnlineMessage = statusMessage;
    if (chatClient) chatClient->SetOnlineStatus(status, statusMessage);
}

// Friends

void GameEngineNetworkManager::UpdateChatFriends() {
    PlayerAccount& account = *PlayerAccount::Instance();
    if (account.ErrorOnInvalidState()) return;
    // The answer arrives through a callback. Friends already listed only get their display name
    // refreshed, new ones are added, and nobody is removed. On an error the list stays as it was.
    account.GetFriendsList(Guarded([this](const GameEnginePlayerAccountFriendsListResults& list) {
                               for (const auto& entry : list.entries) {
                                   if (auto known = AddChatFriend(entry.playerID)) {
                                       known->displayName = entry.userDisplayName;
                                   }
                               }
                           }),
                           [](const GameEnginePlayerAccountError&) {});
}

std::shared_ptr<GameEngineChatFriend> GameEngineNetworkManager::AddChatFriend(
    const std::string& userID) {
    if (!chatClient) return nullptr;
    if (auto known = GetChatFriend(userID)) return known;
    auto entry = std::make_shared<GameEngineChatFriend>(GameEngineChatFriend{userID});
    chatFriends.push_back(entry);
    // The entry is in the list before the client hears of the user, so a status reported during
    // this call would find it instead of adding a second one.
    chatClient->AddFriends({userID});
    return entry;
}

// A linear search by user id. The caller shares ownership, so an entry it holds outlives the
// clearing of the list in ConnectChat.
std::shared_ptr<GameEngineChatFriend> GameEngineNetworkManager::GetChatFriend(
    const std::string& userID) const {
    const auto found = std::ranges::find(chatFriends, userID, &GameEngineChatFriend::userID);
    return found == chatFriends.end() ? nullptr : *found;
}

void GameEngineNetworkManager::OnStatusUpdate(const std::string& user, int status,
                                              bool /*gotMessage*/, const Json& /*message*/) {
    auto entry = GetChatFriend(user);
    // Someone not yet listed is added on their first status, with no display name until the
    // friends list supplies one. The result is null only when there is no chat client.
    if (!entry) entry = AddChatFriend(user);
    if (!entry) return;
    entry->onlineStatus = status;
    FanOut([&entry](INetworkManagerListener& listener) {
        listener.OnChatOnlineStatusChanged(*entry);
    });
}

// Messages

void GameEngineNetworkManager::OnGetMessages(const std::string& channelName,
                                             const std::vector<std::string>& senders,
                                             const Json& messages) {
    FanOut([&](INetworkManagerListener& listener) {
        listener.OnChatGetMessages(channelName, senders, messages);
    });
}

void GameEngineNetworkManager::OnPrivateMessage(const std::string& sender, const Json& message,
                                                const std::string& channelName) {
    // The fields below are written by key, so anything but a JSON object is dropped and no
    // listener hears of it.
    if (!message.is_object()) return;
    GameEngineChatMessage received(message);
    // The sender is who the service says, whatever the message claims: a friend by the name of
    // the friends list, anybody else by their id.
    received.dictionary[GameEngineChatMessage::kSenderPlayerID] = sender;
    const auto known = GetChatFriend(sender);
    // A friend first seen through a status update may still have an empty display name, and then
    // the id is shown as well.
    received.dictionary[GameEngineChatMessage::kSenderPlayerName] =
        known && !known->displayName.empty() ? known->displayName : sender;
    received.dictionary[GameEngineChatMessage::kChannelName] = channelName;
    // Challenges are handled first, so the queue is already up to date when the general listeners
    // get the same message.
    OnReceivedChallengeMessage(received);
    FanOut([&received](INetworkManagerListener& listener) {
        listener.OnChatPrivateMessage(received);
    });
}

// Sorts a message by its kind: a request joins the queue, a refusal is only reported, and an abort
// leaves the queue and is reported. Any other kind is ignored here and reaches listeners just as a
// private message.
void GameEngineNetworkManager::OnReceivedChallengeMessage(const GameEngineChatMessage& message) {
    const std::string kind = message.message();
    const bool fromSelf = message.senderPlayerID() == OwnPlayerID();
    if (kind == kChallengeRequest) {
        if (fromSelf) return;
        const std::string sender = message.senderPlayerID();
        // A repeated request from a waiting sender is dropped without telling listeners, and so is
        // a new sender's when 32 already wait. Once GetChallengeRequest has taken a request, its
        // sender can be queued again.
        if (std::ranges::find(challengeRequests, sender, &GameEngineChallengeRequest::playerID) !=
                challengeRequests.end() ||
            challengeRequests.size() >= kMaxPendingChallenges) {
            return;
        }
        const GameEngineChallengeRequest& request = challengeRequests.emplace_back(message);
        FanOut([&request](INetworkManagerListener& listener) {
            listener.OnChallengeRequestReceived(request);
        });
    } else if (kind == kChallengeIgnore) {
        // The queue is left alone, because it holds incoming requests while a refusal answers one
        // that was sent out.
        const GameEngineChallengeRequest request(message);
        std::string reason;
        if (request.data) {
            // The reason stays empty when the message carries none, and listeners are told either
            // way.
            if (const auto found = request.data->find(kIgnoreReason);
                found != request.data->end()) {
                reason = found->second;
            }
        }
        FanOut([&request, &reason](INetworkManagerListener& listener) {
            listener.OnChallengeRequestRejected(request, reason);
        });
    } else if (kind == kChallengeAbort) {
        if (fromSelf) return;
        const GameEngineChallengeRequest request(message);
        // Only the one who sent a request takes it back.
        const auto pending = std::ranges::find_if(
            challengeRequests, [&request](const GameEngineChallengeRequest& queued) {
                return queued.uid == request.uid && queued.playerID == request.playerID;
            });
        // The request may already have been taken by GetChallengeRequest. Listeners still hear of
        // the abort then, so a challenge already on display can be withdrawn.
        if (pending != challengeRequests.end()) challengeRequests.erase(pending);
        FanOut([&request](INetworkManagerListener& listener) {
            listener.OnChallengeRequestAborted(request);
        });
    }
}

// Without a chat client the message is dropped, with no error to the caller.
void GameEngineNetworkManager::SendPrivateMessage(const GameEngineChatMessage& message) {
    if (!chatClient) return;
    chatClient->SendPrivateMessage(message.receiverPlayerID(), message.dictionary);
}

namespace {

// The inner object is present even without data. A refusal for "busy" gives {"ChallengeData":
// {"IgnoreReason": "busy"}}, and a request without data gives {"ChallengeData": {}}.
Json ChallengePayload(const GameEngineChallengeRequest& request) {
    Json data = Json::object();
    if (request.data) {
        for (const auto& [key, value] : *request.data) data[key] = value;
    }
    return Json{{kChallengeData, std::move(data)}};
}

}  // namespace

// The player id in a request names the other side: the receiver when sending, the sender when it
// came in. That is why a refusal can be addressed from the incoming request unchanged.
void GameEngineNetworkManager::SendChallengeRequest(GameEngineChallengeRequest& request) {
    SendPrivateMessage(GameEngineChatMessage(request.playerID, kChallengeRequest,
                                             ChallengePayload(request), true));
}

void GameEngineNetworkManager::SendIgnoreChallengeRequest(GameEngineChallengeRequest& request,
                                                          const std::string& reason) {
    // The reason is written into the caller's own request, replacing an earlier one. Its other
    // entries stay and are sent back too.
    if (!request.data) request.data.emplace();
    (*request.data)[kIgnoreReason] = reason;
    SendPrivateMessage(
        GameEngineChatMessage(request.playerID, kChallengeIgnore, ChallengePayload(request), true));
}

void GameEngineNetworkManager::SendAbortChallengeRequest(GameEngineChallengeRequest& request) {
    SendPrivateMessage(
        GameEngineChatMessage(request.playerID, kChallengeAbort, ChallengePayload(request), true));
}

// New requests join at the back, so the front is the oldest. It is moved out before the pop
// destroys its slot.
std::optional<GameEngineChallengeRequest> GameEngineNetworkManager::GetChallengeRequest() {
    if (challengeRequests.empty()) return std::nullopt;
    GameEngineChallengeRequest oldest = std::move(challengeRequests.front());
    challengeRequests.pop_front();
    return oldest;
}

// Goes through the push service instead of the chat, so it needs no chat client. It sends no
// challenge itself; that is left to SendChallengeRequest.
void GameEngineNetworkManager::SendChallengeRequestInvitationPush(const std::string& playerID) {
    const std::string& name = PlayerAccount::Instance()->userProfile.userDisplayName;
    GameEnginePushNotification::Instance()->SendPushNotification(playerID,
                                                                 name + " wants to challenge you!");
}

}  // namespace dravelin
