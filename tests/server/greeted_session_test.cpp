#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/chat/chat.h"
#include "server/net/socket.h"
#include "server/relay/relay.h"

namespace dravelin {
namespace {

using namespace server;

class Peer final : public SocketPeer {
public:
    explicit Peer(std::string address) : address_(std::move(address)) {}
    void Send(Frame) override {}
    bool Offer(Frame) override { return true; }
    void Close() override {}
    const std::string& Address() const override { return address_; }

private:
    std::string address_;
};

std::string Hello() {
    std::string bytes;
    Json::to_msgpack(Json{{"op", "Hello"}, {"Ticket", "t"}, {"Version", "1"}}, bytes);
    return bytes;
}

// A ticket's check waits among the requests of the client's address, not as the server's own,
// so that a storm of reconnects takes its turns with the others.
TEST(GreetedSession, ChecksTheTicketAsOneOfTheClientsAddress) {
    std::vector<std::string> peers;
    const CheckTicket check = [&](std::string, std::string peer, auto) {
        peers.push_back(std::move(peer));
    };
    Relay relay({.checkTicket = check});
    Chat chat(check, [](auto, auto) {});
    Peer one("198.51.100.7"), other("2001:db8:1::");
    const auto relaySession = relay.Open(one);
    const auto chatSession = chat.Open(other);
    relaySession->OnFrame(Hello());
    chatSession->OnFrame(Hello());
    EXPECT_EQ(peers, (std::vector<std::string>{"198.51.100.7", "2001:db8:1::"}));
    relaySession->OnClosed(server::SocketEnd::kGone);
    chatSession->OnClosed(server::SocketEnd::kGone);
}

}  // namespace
}  // namespace dravelin
