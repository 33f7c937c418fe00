#pragma once

#include <memory>

#include "server/net/greeted_session.h"

namespace dravelin::server {

/// The chat service of `GET /chat`: friends' status and private messages between players, as
/// docs/protocol.md describes. Its sessions may run on any of the network's threads; it must
/// outlive them.
class Chat {
public:
    explicit Chat(CheckTicket checkTicket);
    ~Chat();

    std::shared_ptr<SocketSession> Open(SocketPeer& peer);

private:
    struct State;
    class User;
    std::unique_ptr<State> state_;
};

}  // namespace dravelin::server
