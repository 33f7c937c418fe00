// The frames of /realtime and /chat as two connections of one service send them, from the first
// `Hello` on, through the service's own sessions and ticket check.
//
// Input: a byte that picks the service (even: realtime, odd: chat), then frames, each as a byte
// whose lowest bit picks the connection (even: the first) and whose others are the length's high
// bits, then two bytes of the length's low bits, big end first. A frame is cut at 128 KiB, as
// the server's reading does.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/socket_limits.h"
#include "server/chat/chat.h"
#include "server/relay/relay.h"

namespace {

using namespace dravelin::server;

class Peer final : public SocketPeer {
public:
    void Send(Frame frame) override { sent += frame->size(); }
    bool Offer(Frame frame) override {
        Send(std::move(frame));
        return true;
    }
    void Close() override { closed = true; }
    const std::string& Address() const override { return address_; }

    std::size_t sent = 0;
    bool closed = false;

private:
    std::string address_ = "127.0.0.1";
};

/// Answers after the frame, as the server's check does on another turn of the network.
struct Tickets {
    std::vector<std::function<void()>> answers;

    CheckTicket Check() {
        return [this](std::string ticket, std::string, std::function<void(TicketOwner)> then) {
            std::optional<std::string> player;
            if (ticket == "ann-ticket") player = "ann";
            if (ticket == "bob-ticket") player = "bob";
            answers.push_back([then = std::move(then), player] { then(player); });
        };
    }

    /// Ann and Bob are each other's friends.
    FindFriends Friends() {
        return [this](std::string player,
                      std::function<void(std::optional<std::set<std::string>>)> then) {
            std::set<std::string> friends{player == "ann" ? "bob" : "ann"};
            answers.push_back([then = std::move(then), friends] { then(friends); });
        };
    }

    void Answer() {
        for (auto& answer : std::exchange(answers, {})) answer();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool isChat = input[0] & 1;
    input.remove_prefix(1);

    Tickets tickets;
    const CheckTicket check = tickets.Check();
    Relay relay({.checkTicket = check});
    Chat chat(check, tickets.Friends());
    Peer peers[2];
    std::shared_ptr<SocketSession> sessions[2];
    for (int i = 0; i < 2; ++i) sessions[i] = isChat ? chat.Open(peers[i]) : relay.Open(peers[i]);

    while (input.size() >= 3) {
        const auto byte = [&](int at) { return static_cast<std::size_t>(input[at] & 0xff); };
        const int connection = input[0] & 1;
        const std::size_t length = std::min({input.size() - 3, dravelin::kMaxSocketFrameBytes,
                                             (byte(0) >> 1) << 16 | byte(1) << 8 | byte(2)});
        const std::string_view frame = input.substr(3, length);
        input.remove_prefix(3 + length);
        if (peers[connection].closed) continue;
        sessions[connection]->OnFrame(frame);
        tickets.Answer();
    }
    for (auto& session : sessions) session->OnClosed(SocketEnd::kGone);
    return 0;
}
