/*
 * Runs the WebSocket clients for play and chat against a small server inside the test process,
 * after checking the frame format by itself. LoopbackRelay reads a client's frames on its own
 * thread and sends back what its reply function chooses. Heard and ChatHeard turn the client's
 * callbacks into lines of text, so that a whole conversation can be compared in order. A typical
 * step is one call on the client, then servicing it until the expected number of lines is there or
 * a time limit passes. The relay is declared before the client in each test, because its
 * destructor waits for the open connection to end.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include "platform/services/chat/websocket_chat_client.h"
#include "platform/services/realtime/websocket_link.h"
#include "platform/services/realtime/websocket_realtime_client.h"
#include "support/quiet_realtime_listener.h"

namespace dravelin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

TEST(RealtimeWire, FramesAreMessagePackMapsAndAnythingElseIsRefused) {
    const Json hello{{"op", "Hello"}, {"Ticket", "t"}, {"Version", "1.0.0"}};
    const std::string bytes = EncodeFrame(hello);
    // MessagePack writes a map of up to 15 members as one byte, 0x80 plus the count, so three
    // members give 0x83.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x83) << "a fixmap of three members";
    EXPECT_EQ(DecodeFrame(bytes), hello);
    // A player's properties as the server hands them on, some levels below where they were sent.
    Json deep = "deepest";
    // Wraps the string in 20 arrays, so the decoder's limit on depth must leave room for this
    // nesting and for the maps and the list around it.
    for (int level = 0; level < 20; ++level) deep = Json::array({deep});
    const Json joined{{"op", "Joined"}, {"Players", {{{"Properties", {{"Kit", deep}}}}}}};
    EXPECT_EQ(DecodeFrame(EncodeFrame(joined)), joined);
    // Builds a Joined frame whose size is players times members. 64 × 256 makes 16,384 properties
    // and must pass, while 40 × 512 makes 20,480 and must be refused although it has fewer
    // players.
    const auto joinedOf = [](std::size_t players, std::size_t members) {
        Json properties = Json::object();
        for (std::size_t i = 0; i < members; ++i) properties["P" + std::to_string(i)] = 1;
        return Json{{"op", "Joined"},
                    {"Players", std::vector<Json>(players, Json{{"Properties", properties}})}};
    };
    EXPECT_TRUE(DecodeFrame(EncodeFrame(joinedOf(64, 256))))
        << "a full room, each player with as many properties as the server keeps of one";
    EXPECT_FALSE(DecodeFrame(EncodeFrame(joinedOf(40, 512)))) << "wider in all than it sends";

    const std::vector<std::uint8_t> array = Json::to_msgpack(Json::array({1, 2}));
    // Deep enough to overflow a reader that recurses.
    const std::string nested = "\x81\xa2op" + std::string(60'000, '\x91') + '\xc0';
    // In turn: valid MessagePack that is an array and not a map, the byte 0xc1 that MessagePack
    // never uses, a frame cut off after five bytes, no bytes at all, and a map whose "op" holds
    // 60,000 arrays, each inside the last. The decoder has to answer each with an empty result,
    // not with an exception or a crash.
    for (const std::string& wrong : {std::string(array.begin(), array.end()), std::string("\xc1"),
                                     bytes.substr(0, 5), std::string(), nested}) {
        // Shown as binary, since dumping a string that is not valid UTF-8 would throw.
        EXPECT_FALSE(DecodeFrame(wrong)) << Json::binary({wrong.begin(), wrong.end()}).dump();
    }
    // What is not a map encodes to no bytes, which DecodeFrame refuses in turn, as the empty case
    // above shows.
    EXPECT_EQ(EncodeFrame(Json::array()), "");
}

TEST(RealtimeWire, ARemoteCallCarriesItsArgumentsAsAnArrayInsideABin) {
    // Mixes a string, an integer, fractions, a nested array and a null, so that the comparison
    // after the round trip covers each of these kinds.
    const Json args = Json::array({"OnTurn", 3, 1.5, Json::array({0.0, 1.0, 2.0}), nullptr});
    const Json frame = EncodeRpc(999, "OnRPC", args, RpcTarget::AllViaServer);
    EXPECT_EQ(frame["Target"], "AllViaServer");
    // The arguments are packed a second time, as bytes within the frame. DecodeFrame therefore
    // hands them on as an opaque value, and DecodeRpcArgs has to apply its own checks on shape,
    // depth and width.
    ASSERT_TRUE(frame["Args"].is_binary());
    // Through the wire and back, as the server hands it on.
    const auto received = DecodeFrame(EncodeFrame(frame));
    ASSERT_TRUE(received);
    EXPECT_EQ(DecodeRpcArgs(*received), args);

    struct Case {
        Json frame;
        const char* why;
    };
    const std::vector<std::uint8_t> map = Json::to_msgpack(Json{{"a", 1}});
    Json wideMap = Json::object();
    for (int i = 0; i < 512; ++i) wideMap[std::to_string(i)] = i;
    // Seven maps of 512 entries come to 3,584 in all. That is refused here, although a frame with
    // 16,384 properties passes in the first test: the arguments have a tighter limit than the
    // frame around them.
    const Json wideMaps(std::vector<Json>(7, wideMap));
    for (const Case& c :
         {Case{{{"op", "Rpc"}}, "no arguments"},
          Case{{{"op", "Rpc"}, {"Args", Json::array({1})}}, "not inside a bin"},
          Case{{{"op", "Rpc"}, {"Args", Json::binary(map)}}, "a map, not an array"},
          Case{{{"op", "Rpc"}, {"Args", Json::binary({0xc1})}}, "no MessagePack"},
          Case{{{"op", "Rpc"}, {"Args", Json::binary(std::vector<std::uint8_t>(60'000, 0x91))}},
               "nested too deeply"},
          Case{{{"op", "Rpc"}, {"Args", Json::binary(Json::to_msgpack(wideMaps))}},
               "maps too wide in all"}}) {
        EXPECT_FALSE(DecodeRpcArgs(c.frame)) << c.why;
    }
}

TEST(RealtimeWire, TheWebSocketFollowsTheServersAddressAndEveryCauseHasAName) {
    // The scheme decides between ws and wss, and the port is kept. An https address without a port
    // gets 443 written out, and a scheme other than http or https gives an empty string.
    EXPECT_EQ(WebSocketUrl("http://127.0.0.1:40123", "/realtime"), "ws://127.0.0.1:40123/realtime");
    EXPECT_EQ(WebSocketUrl("https://play.example:8443", "/chat"), "wss://play.example:8443/chat");
    EXPECT_EQ(WebSocketUrl("https://play.example", "/chat"), "wss://play.example:443/chat");
    EXPECT_EQ(WebSocketUrl("ftp://play.example", "/chat"), "");
    EXPECT_EQ(NameOf(DisconnectCause::ServerTimeout), "ServerTimeout");
    EXPECT_EQ(NameOf(DisconnectCause::InvalidAuthentication), "InvalidAuthentication");
}

/// A WebSocket server on a loopback port that answers each frame as `reply` says, on its own
/// thread, one connection at a time.
class LoopbackRelay {
public:
    /// Frames to send back; an empty list with `close` ends the connection.
    struct Answer {
        std::vector<Json> frames;
        bool close = false;
    };
    using Reply = std::function<Answer(const Json& frame)>;

    // Port 0 lets the system pick a free port, which Url() reads back. Listening starts before the
    // thread does, so a client may connect as soon as the constructor returns, even if Run has not
    // reached its accept yet.
    explicit LoopbackRelay(Reply reply) : reply_(std::move(reply)) {
        acceptor_.open(tcp::v4());
        acceptor_.bind({asio::ip::make_address("127.0.0.1"), 0});
        acceptor_.listen();
        thread_ = std::thread([this] { Run(); });
    }
    ~LoopbackRelay() {
        stop_ = true;
        // Wakes the accept that waits.
        ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
        // Run may be waiting in a read instead of the accept, and it leaves that only when the
        // client's connection ends. A client must therefore be gone, or disconnected, before its
        // relay is destroyed.
        thread_.join();
    }

    std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
    }
    // Counts what arrives, including frames that do not decode. It is atomic because the relay's
    // thread writes it while the test reads it.
    std::atomic<int> frames{0};

private:
    // Serves one connection to its end before accepting the next, so a second client waits in the
    // listen queue meanwhile. A read that throws is the usual end of a connection; the catch then
    // leads back to the accept.
    void Run() {
        while (!stop_) {
            boost::system::error_code error;
            tcp::socket socket(io_);
            acceptor_.accept(socket, error);
            if (error) return;
            try {
                beast::websocket::stream<tcp::socket> ws(std::move(socket));
                ws.accept();
                // MessagePack is not UTF-8 text, so the answers must go out as binary messages.
                ws.binary(true);
                for (;;) {
                    // A read appends to its buffer, so a new one for each message keeps an earlier
                    // frame out of the next.
                    beast::flat_buffer buffer;
                    ws.read(buffer);
                    ++frames;
                    const auto frame = DecodeFrame(beast::buffers_to_string(buffer.data()));
                    if (!frame) continue;
                    const Answer answer = reply_(*frame);
                    // The frames go out before the close, so a client can learn the reason from an
                    // Error frame and not just see the connection end.
                    for (const Json& out : answer.frames) ws.write(asio::buffer(EncodeFrame(out)));
                    if (answer.close) {
                        ws.close(beast::websocket::close_code::policy_error);
                        break;
                    }
                }
            } catch (const std::exception&) {
            }
        }
    }

    // Called on the relay's thread, so a reply function that shares data with the test would need
    // to guard it.
    Reply reply_;
    asio::io_context io_;
    tcp::acceptor acceptor_{io_};
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

/// Writes down the client's reports.
class Heard : public QuietRealtimeListener {
public:
    // Has no lock: the tests read it between calls to Service and so rely on the callbacks coming
    // on their own thread.
    std::vector<std::string> lines;

    void OnConnectedToRealtime() override { lines.push_back("Connected"); }
    void OnConnectedToMaster() override { lines.push_back("Master"); }
    void OnFailedToConnectToRealtime(DisconnectCause cause) override {
        lines.push_back("Failed " + std::string(NameOf(cause)));
    }
    void OnConnectionFail(DisconnectCause cause) override {
        lines.push_back("Lost " + std::string(NameOf(cause)));
    }
    void OnDisconnectedFromRealtime() override { lines.push_back("Disconnected"); }
    void OnCreateRoomFailed(int code, const std::string&) override {
        lines.push_back("CreateFailed " + std::to_string(code));
    }
    void OnRealtimeRandomJoinFailed(int code, const std::string&) override {
        lines.push_back("NoRoom " + std::to_string(code));
    }
    void OnJoinedRoom() override { lines.push_back("Joined"); }
    void OnLeftRoom() override { lines.push_back("Left"); }
    // Writes view, method, sender and arguments, as in "5 N 2 [1]", so the sender's number tells a
    // local copy from one that came through the server.
    void OnRpc(int view, const std::string& method, int sender, const Json& args) override {
        lines.push_back(std::to_string(view) + " " + method + " " + std::to_string(sender) + " " +
                        args.dump());
    }
};

/// Services the client until `heard` has `count` lines, for at most `limit`.
bool ServiceUntil(RealtimeClient& client, const Heard& heard, std::size_t count,
                  std::chrono::seconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // One call to Service may add several lines, so the count can be passed. The tests that care
    // compare the whole list afterwards.
    while (heard.lines.size() < count && std::chrono::steady_clock::now() < end) {
        client.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return heard.lines.size() >= count;
}

/// A client that has connected to the relay at `url` with a good ticket and reached the master.
struct AtTheMaster {
    std::unique_ptr<RealtimeClient> client = MakeWebSocketRealtimeClient();
    Heard heard;
    bool connected = false;

    explicit AtTheMaster(const std::string& url) {
        client->SetListener(&heard);
        // The two lines are "Connected" and "Master". ASSERT_TRUE cannot leave a constructor on
        // behalf of the test, so the outcome is stored and each test asserts it first.
        connected = client->Connect({url, "good", "1.0.0"}) && ServiceUntil(*client, heard, 2);
    }
};

/// Answers as the realtime service would for one player alone in a room.
LoopbackRelay::Answer AloneInARoom(const Json& frame) {
    const std::string op = frame.value("op", "");
    if (op == "Hello") {
        // A ticket other than "good" gets error 1100 and then a close. The client has to report
        // this as InvalidAuthentication.
        if (frame.value("Ticket", "") != "good") return {{{{"op", "Error"}, {"Code", 1100}}}, true};
        return {{{{"op", "Master"}, {"Players", 1}}}};
    }
    // T goes back as it came, while ServerTime stays at 100.0, so a later reading above 100 must
    // include time that the client added itself.
    if (op == "Ping") return {{{{"op", "Pong"}, {"T", frame["T"]}, {"ServerTime", 100.0}}}};
    // Actor and Master are both 1, which makes the client the master of its room.
    if (op == "Create") {
        return {{{{"op", "Joined"},
                  {"Room", "r1"},
                  {"Actor", 1},
                  {"Master", 1},
                  {"MaxPlayers", 2},
                  {"Players", Json::array({{{"Actor", 1}, {"Name", "Me"}, {"Properties", {}}}})}}}};
    }
    if (op == "JoinRandom") return {{{{"op", "Error"}, {"Code", 2001}}}};
    // Sends the call back as if player 2 had made it. Without the changed sender, the echo would
    // look the same as the copy that the client delivers to itself.
    if (op == "Rpc") {
        Json back = frame;
        back.erase("Target");
        back["Sender"] = 2;
        return {{back}};
    }
    // Leaving gives two frames, so the listener hears "Left" and then "Master".
    if (op == "Leave") return {{{{"op", "Left"}}, {{"op", "Master"}, {"Players", 1}}}};
    return {};
}

TEST(WebSocketRealtimeClient, MeetsTheServerCallsThroughItAndLeavesBackToTheMaster) {
    LoopbackRelay relay(AloneInARoom);
    AtTheMaster at(relay.Url());
    ASSERT_TRUE(at.connected);
    auto& client = at.client;
    Heard& heard = at.heard;
    EXPECT_EQ(client->State(), RealtimeState::ConnectedToMaster);
    EXPECT_EQ(client->PlayersOnline(), 1);

    // A filter that the server's grammar refuses ends the join instead of leaving it hanging.
    client->JoinRandomRoom(Json::object(), 2, MatchmakingMode::FillRoom, "C0 LIKE 1");
    ASSERT_TRUE(ServiceUntil(*client, heard, 3));
    client->CreateRoom("", {.maxPlayers = 2});
    ASSERT_TRUE(ServiceUntil(*client, heard, 4));
    EXPECT_TRUE(client->IsMasterClient());
    // RpcTarget::All adds two lines, one delivered locally with sender 1 and one from the relay
    // with sender 2, so the count goes from 4 to 6.
    client->SendRpc(999, "OnRPC", Json::array({"Hello", {{"Goals", 2}}}), RpcTarget::All);
    ASSERT_TRUE(ServiceUntil(*client, heard, 6));
    client->LeaveRoom(false);
    ASSERT_TRUE(ServiceUntil(*client, heard, 8));
    client->Disconnect();
    ASSERT_TRUE(ServiceUntil(*client, heard, 9));

    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{
                  "Connected", "Master", "NoRoom 2001", "Joined",
                  // Its own copy first, then the one that went round the server.
                  "999 OnRPC 1 [\"Hello\",{\"Goals\":2}]", "999 OnRPC 2 [\"Hello\",{\"Goals\":2}]",
                  "Left", "Master", "Disconnected"}));
}

TEST(WebSocketRealtimeClient, ARefusedTicketOrNoServerFailsTheConnectionWithItsCause) {
    LoopbackRelay relay(AloneInARoom);
    struct Case {
        std::string url, ticket, heard;
    };
    // Nothing is expected to listen on port 1, so that connection is refused. In both cases
    // Connect still returns true, because the failure is found later and reported through Service.
    for (const Case& c : {Case{relay.Url(), "stale", "Failed InvalidAuthentication"},
                          Case{"http://127.0.0.1:1", "good", "Failed ExceptionOnConnect"}}) {
        auto client = MakeWebSocketRealtimeClient();
        Heard heard;
        client->SetListener(&heard);
        ASSERT_TRUE(client->Connect({c.url, c.ticket, "1.0.0"}));
        ASSERT_TRUE(ServiceUntil(*client, heard, 1)) << c.heard;
        // Exactly one line: a connection that never came about is reported as failed, without the
        // "Disconnected" that follows a lost one.
        EXPECT_EQ(heard.lines, std::vector<std::string>{c.heard});
        EXPECT_EQ(client->State(), RealtimeState::Disconnected);
    }
    // An address without a usable scheme is refused at once by the return value.
    EXPECT_FALSE(MakeWebSocketRealtimeClient()->Connect({"nowhere", "good", "1.0.0"}));
}

// As when the player leaves the search and starts it again within one frame.
TEST(WebSocketRealtimeClient, AConnectWhileTheOldLinkClosesReplacesItAndHearsNothingOfItsEnd) {
    LoopbackRelay relay(AloneInARoom);
    AtTheMaster at(relay.Url());
    ASSERT_TRUE(at.connected);
    auto& client = at.client;
    Heard& heard = at.heard;
    client->Disconnect();
    ASSERT_TRUE(client->Connect({relay.Url(), "good", "1.0.0"}));
    ASSERT_TRUE(ServiceUntil(*client, heard, 4));
    // Time enough for a stale end to arrive, had it been kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    client->Service();
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"Connected", "Master", "Connected", "Master"}));
    EXPECT_EQ(client->State(), RealtimeState::ConnectedToMaster);
}

TEST(WebSocketLink, AConnectionKeptForATimeEndsThenAsLostUnlessKeptOpen) {
    LoopbackRelay relay(AloneInARoom);
    WebSocketLink link;
    ASSERT_TRUE(link.Open(relay.Url(), "/realtime", {{"op", "Hello"}, {"Ticket", "good"}}));
    // Waits for the next event that is not a frame, since the relay's answer to the greeting also
    // comes through Next(). An empty result means that nothing else came within the limit.
    const auto next = [&link](std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (auto event = link.Next(); event && event->kind != WebSocketLink::Event::Kind::Frame)
                return event;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return std::optional<WebSocketLink::Event>{};
    };
    ASSERT_EQ(next(std::chrono::seconds(5))->kind, WebSocketLink::Event::Kind::Opened);
    link.CloseAfter(std::chrono::milliseconds(100));
    link.KeepOpen();
    // Waits 400 ms, well past the 100 ms set above, to show that KeepOpen cancelled the end and
    // did not just delay it.
    EXPECT_FALSE(next(std::chrono::milliseconds(400))) << "kept open";
    link.CloseAfter(std::chrono::milliseconds(100));
    const auto closed = next(std::chrono::seconds(5));
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->kind, WebSocketLink::Event::Kind::Closed);
    // The link ended itself when its time ran out, and it reports this as a loss with
    // ClientTimeout, not as an ordinary close.
    EXPECT_EQ(closed->cause, DisconnectCause::ClientTimeout);
}

TEST(WebSocketRealtimeClient, TenSecondsWithoutAWordFromTheServerLoseTheConnection) {
    // It answers the greeting, then nothing, as a server that hangs.
    LoopbackRelay relay([](const Json& frame) -> LoopbackRelay::Answer {
        if (frame.value("op", "") == "Hello") return {{{{"op", "Master"}, {"Players", 1}}}};
        // An empty answer leaves the socket open, so the client has to notice the silence itself;
        // its pings go unanswered too.
        return {};
    });
    AtTheMaster at(relay.Url());
    ASSERT_TRUE(at.connected);
    auto& client = at.client;
    Heard& heard = at.heard;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(ServiceUntil(*client, heard, 4, std::chrono::seconds(15)));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(heard.lines[2], "Lost ServerTimeout");
    EXPECT_EQ(heard.lines[3], "Disconnected");
    // The last word from the server came shortly before `start` was taken, so the measured wait
    // can fall a little short of ten seconds. The bound of nine allows for that.
    EXPECT_GE(waited, std::chrono::seconds(9));
    EXPECT_EQ(client->State(), RealtimeState::Disconnected);
}

TEST(WebSocketRealtimeClient, WhatArrivesWhilePausedWaitsInOrderAndPingsGoOn) {
    LoopbackRelay relay(AloneInARoom);
    AtTheMaster at(relay.Url());
    ASSERT_TRUE(at.connected);
    auto& client = at.client;
    Heard& heard = at.heard;
    client->CreateRoom("", {.maxPlayers = 2});
    ASSERT_TRUE(ServiceUntil(*client, heard, 3));

    client->SetDispatchPaused(true);
    for (int call = 1; call <= 3; ++call) {
        // RpcTarget::Others makes no local copy, so each call gives one line and not two.
        client->SendRpc(5, "N", Json::array({call}), RpcTarget::Others);
    }
    // The relay counts on its own thread. A call it has already read is part of `before`, and the
    // loop then waits for a further ping in its place.
    const int before = relay.frames;
    // Pings go out each second; a loaded machine may take a little longer for two of them.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        client->Service();
    } while (relay.frames - before < 3 + 2 && std::chrono::steady_clock::now() < limit);
    // Still "Connected", "Master" and "Joined": the echoes of the three calls are held back
    // although Service keeps running.
    EXPECT_EQ(heard.lines.size(), 3u) << "nothing is delivered while paused";
    EXPECT_GE(relay.frames - before, 3 + 2) << "the calls, and a ping each second";

    client->SetDispatchPaused(false);
    ASSERT_TRUE(ServiceUntil(*client, heard, 6));
    const std::vector<std::string> calls(heard.lines.begin() + 3, heard.lines.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"5 N 2 [1]", "5 N 2 [2]", "5 N 2 [3]"}));
    // The relay's pongs always say 100.0, so a larger value shows that the client adds time of its
    // own to the server's.
    EXPECT_GT(client->ServerTime(), 100.0);
}

// Records connecting, disconnecting, private messages and status changes. The other callbacks stay
// empty, so they cannot upset the line counts that the test waits for.
class ChatHeard : public ChatClient::Listener {
public:
    std::vector<std::string> lines;

    void DebugReturn(int, const std::string&) override {}
    void OnDisconnected() override { lines.push_back("Disconnected"); }
    void OnConnected() override { lines.push_back("Connected"); }
    void OnChatStateChange(ChatState) override {}
    void OnGetMessages(const std::string&, const std::vector<std::string>&, const Json&) override {}
    void OnPrivateMessage(const std::string& sender, const Json& message,
                          const std::string& channel) override {
        lines.push_back(sender + " " + channel + " " + message.dump());
    }
    void OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) override {}
    void OnUnsubscribed(const std::vector<std::string>&) override {}
    void OnStatusUpdate(const std::string& user, int status, bool, const Json&) override {
        lines.push_back(user + " " + std::to_string(status));
    }
    void OnUserSubscribed(const std::string&, const std::string&) override {}
    void OnUserUnsubscribed(const std::string&, const std::string&) override {}
};

TEST(WebSocketChatClient, FollowsFriendsAndHearsPrivateMessagesFromWhoTheServerSays) {
    LoopbackRelay relay([](const Json& frame) -> LoopbackRelay::Answer {
        const std::string op = frame.value("op", "");
        if (op == "Hello") return {{{{"op", "Connected"}, {"User", "me"}}}};
        if (op == "Friends")
            return {{{{"op", "Status"}, {"User", "lea"}, {"Status", 2}, {"Message", "Online"}}}};
        if (op == "Private") {
            Json message = frame["Message"];
            // Replaces the sender that the client claimed with the one the server knows. The
            // second frame below carries a string where a map belongs, and the client has to drop
            // it.
            message["SenderPlayerID"] = "lea";
            return {
                {{{"op", "Private"}, {"From", "lea"}, {"Channel", "c"}, {"Message", message}},
                 {{"op", "Private"}, {"From", "lea"}, {"Channel", "c"}, {"Message", "no map"}}}};
        }
        return {};
    });
    // Declared before the client so that it is destroyed after it, since the client reports to it.
    ChatHeard heard;
    auto client = MakeWebSocketChatClient(heard);
    ASSERT_TRUE(client->Connect({relay.Url(), "good", ""}, "me"));
    const auto serviceUntil = [&](std::size_t count) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (heard.lines.size() < count && std::chrono::steady_clock::now() < end) {
            client->Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return heard.lines.size() >= count;
    };
    ASSERT_TRUE(serviceUntil(1));
    EXPECT_EQ(client->State(), ChatState::Connected);
    client->AddFriends({"lea"});
    ASSERT_TRUE(serviceUntil(2));
    client->SendPrivateMessage("lea", {{"SenderPlayerID", "someone else"}, {"Message", "Hi"}});
    ASSERT_TRUE(serviceUntil(3));
    client->Disconnect();
    ASSERT_TRUE(serviceUntil(4));
    // The message keeps its members in the order they were added, so the replaced sender still
    // comes first. No line for "no map" stands before "Disconnected", which shows that it was
    // dropped.
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"Connected", "lea 2",
                                        R"(lea c {"SenderPlayerID":"lea","Message":"Hi"})",
                                        "Disconnected"}));
}

}  // namespace
}  // namespace dravelin
