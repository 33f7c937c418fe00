#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "server/net/greeted_session.h"

namespace dravelin::server {

/// The ids in a player's friends list of those who have the player in theirs too, without holding
/// up the network: `then` runs later on one of its threads, with none when they could not be read
/// just now.
using FindFriends = std::function<void(
    std::string player, std::function<void(std::optional<std::set<std::string>> friends)> then)>;

/// The chat service of `GET /chat`: friends' status and private messages between players, as
/// docs/protocol.md describes. Its sessions may run on any of the network's threads; it must
/// outlive them.
class Chat {
public:
    Chat(CheckTicket checkTicket, FindFriends findFriends);
    ~Chat();

    std::shared_ptr<SocketSession> Open(SocketPeer& peer);

private:
    struct State;
    class User;
    std::unique_ptr<State> state_;
};

}  // namespace dravelin::server
