/*
 * Sends a running server odd requests, raw bytes and broken settings, and checks what comes back.
 * The tests talk to it through the client ann or, for what is not a proper request, through a bare
 * socket. Changed options take effect at Restart, which throws when the server cannot start.
 */
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <gmock/gmock.h>

#include "server_fixture.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ServerWire : public ServerTest {
protected:
    /// All that comes back until the server hangs up.
    std::string SendRaw(std::string_view bytes) {
        namespace asio = boost::asio;
        // The context is never run, as each call on the socket blocks until it is done. Nothing
        // here limits the wait, so the answer comes back only once the server closes the
        // connection.
        asio::io_context context;
        asio::ip::tcp::socket socket(context);
        // The port follows the last colon, since an earlier one belongs to the scheme. It is read
        // at each call, so it stays right when a Restart changes the url.
        const auto port = std::stoi(ann.url.substr(ann.url.rfind(':') + 1));
        socket.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
        asio::write(socket, asio::buffer(bytes));
        std::string answer;
        boost::system::error_code end;
        // This reads on until an error, and the server's hanging up counts as one. Taking it into
        // end keeps it from being thrown, and answer holds all that came before.
        asio::read(socket, asio::dynamic_buffer(answer), end);
        return answer;
    }

    // Fails too when Restart throws nothing, or throws with a message that lacks the reason.
    void ExpectNoStart(const char* reason) {
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::exception>(HasSubstr(reason)));
    }
};

TEST_F(ServerWire, BadRequestsGetACodeAndChangeNothing) {
    struct Case {
        const char* name;
        std::string body;
        int error;
    };
    const Json before = Info(ann);
    // The price 4294967396 is 2^32 + 100, which would pass for 100 if it were cut to 32 bits. The
    // byte \xff never occurs in valid UTF-8.
    for (const Case& c :
         {Case{"Nonsense", "{}", E::kUnknownRequest},
          {"GetInventory", "", E::kInvalidRequest},
          {"GetInventory", "[1]", E::kInvalidRequest},
          {"GetInventory", "{\"a\": \"\xff\"}", E::kInvalidRequest},
          {"GetInventory", std::string(100'000, '['), E::kTooLarge},
          {"GetInventory", std::string(900'000, ' '), E::kTooLarge},
          {"LoginWithDevice", R"({"AndroidDeviceId": "1", "CreateAccount": true})",
           E::kInvalidRequest},
          {"UpdatePlayerData", R"({"Data": {"a": "fine", "b": 5}})", E::kInvalidRequest},
          {"GetPlayerData", R"({"Keys": [1]})", E::kInvalidRequest},
          {"GetPlayerInfo", R"({"BackendId": "' OR 1=1 --"})", E::kAccountNotFound},
          {"PurchaseItem", R"({"ItemId": "Pip", "VirtualCurrency": "CN", "Price": 4294967396})",
           E::kInvalidRequest},
          {"SetAvatarUrl", R"({"ImageUrl": "file:///etc/passwd"})", E::kInvalidRequest},
          {"CallFunction", R"({"FunctionName": "StartMatch", "FunctionParameter": []})",
           E::kInvalidRequest}}) {
        const auto response = ann.Fetch(std::string("/api/") + c.name, c.body);
        EXPECT_EQ(response.status / 100, 4) << c.name;
        // Two of the bodies have 100,000 bytes or more, so the message shows just the first 40.
        EXPECT_EQ(ErrorOf(Json::parse(response.body)), c.error) << c.name << c.body.substr(0, 40);
    }
    EXPECT_EQ(ErrorOf(ann.Run("Nonsense")), "UnknownFunction");
    EXPECT_EQ(Info(ann), before);
}

TEST_F(ServerWire, ReadsAsWideARequestAsAPlayerMaySendAndRefusesWiderUnread) {
    const auto keys = [](int count) {
        Json data = Json::object();
        for (int i = 0; i < count; ++i) data[std::to_string(i)] = "v";
        return data;
    };
    EXPECT_EQ(ErrorOf(ann.Ask("UpdatePlayerData", {{"Data", keys(128)}})), Json())
        << "as many members as an object may have";

    struct Case {
        const char* what;
        Json body;
    };
    // The second case has 3 * 110 + 3 = 333 members in all, though no object has more than 110.
    // The third comes to 14,291 bytes: 1,400 members of 6 bytes besides their digits, 4,490
    // digits, 1,399 commas and two braces.
    const Case cases[] = {
        {"an object one member too wide", {{"Data", keys(129)}}},
        {"objects each within the members but not in all",
         {{"A", keys(110)}, {"B", keys(110)}, {"C", keys(110)}}},
        {"a body under 16 KiB of members alone, read before any turn", keys(1400)},
    };
    for (const Case& c : cases) {
        const auto response = ann.Fetch("/api/UpdatePlayerData", c.body.dump());
        EXPECT_EQ(response.status, 413) << c.what;
        EXPECT_EQ(ErrorOf(Json::parse(response.body)), E::kTooLarge) << c.what;
    }
    // The refused object of 129 had the same keys and one more, "128", so a write of it would show
    // here as 129.
    EXPECT_EQ(ann.Ask("GetPlayerData")["Data"].size(), 128u);
}

TEST_F(ServerWire, HangsUpOnWhatIsNotHttpAndOnAStalledRequest) {
    EXPECT_THAT(SendRaw("\x01 nonsense\r\n\r\n"), HasSubstr("\"Error\":2001"));
    EXPECT_THAT(SendRaw("GET / HTTP/1.1\r\nX: " + std::string(20'000, 'x')),
                HasSubstr("\"Error\":2003"));
    options.listen.timeLimit = 50ms;
    Restart();
    // The header promises 9 bytes and only one comes, so the request is never complete. Once the
    // time limit has passed, the server closes without an answer.
    EXPECT_EQ(SendRaw("POST /api/GetNews HTTP/1.1\r\nContent-Length: 9\r\n\r\n{"), "");
}

TEST_F(ServerWire, ServesHostedFilesAndNoOthers) {
    WriteContent("textures/hosted/news.png", "picture");
    EXPECT_EQ(ann.Fetch("/files/patch.json?nocache=1.5").body, "{}");
    EXPECT_EQ(ann.Fetch("/files/pictures/news.png").body, "picture");
    WriteContent("textures/hosted/news.png", "a new picture");
    EXPECT_EQ(ann.Fetch("/files/pictures/./news.png").body, "a new picture") << "read again";
    // These try to step out by dots, by dots in percent code and by an absolute path, which
    // replaces the folder when std::filesystem joins the two.
    for (const char* name : {"", "missing", "../catalog.json", "%2e%2e/catalog.json", "/etc/passwd",
                             "pictures//etc/passwd"}) {
        EXPECT_EQ(ann.Fetch(std::string("/files/") + name).status, 404) << name;
    }
    EXPECT_EQ(
        ann.Ask("GetNews", {{"Count", 100}})["News"].dump(),
        R"([{"NewsId":"hello","Timestamp":"2025-06-01T08:30:00Z","Body":"{\"Title\":\"Hi\"}"}])");
}

TEST_F(ServerWire, NeedsTlsBeyondLoopbackAndSpeaksIt) {
    options.listen.host = "0.0.0.0";
    ExpectNoStart("--tls-cert");

    // Assigning the whole struct also puts the host back to its default. The two files are made
    // only by the command below, which has to run before Restart.
    options.listen = {.certificateChain = folder / "cert.pem", .privateKey = folder / "key.pem"};
    const std::string command = "cd '" + folder.Path().string() +
                                "' && openssl req -x509 -newkey ed25519 -nodes -keyout key.pem "
                                "-out cert.pem -subj /CN=test "
                                "-addext subjectAltName=IP:127.0.0.1 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    Restart();
    // The certificate is self-signed, so the client can verify it only by trusting this very file.
    ann.trustedCertificate = options.listen.certificateChain;
    EXPECT_TRUE(ann.url.starts_with("https://"));
    EXPECT_EQ(Balance("CN"), 1000);
}

TEST_F(ServerWire, BrokenContentStopsItWithTheFileAndTheReason) {
    WriteContent("backend/stores.json", R"({"Sale": ["Nobody"]})");
    ExpectNoStart("stores.json: unknown item Nobody");
    // stores.json still names Nobody, so a message about the catalog shows that the catalog is
    // checked first. Pack holds itself, the shortest way to nest bundles.
    WriteContent("backend/catalog.json", R"({"Pack": {"Bundle": {"Items": ["Pack"]}}})");
    ExpectNoStart("catalog.json: Pack: its bundles are nested");
}

}  // namespace
}  // namespace dravelin
