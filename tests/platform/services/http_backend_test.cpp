/*
 * Sends requests through the HTTP backend to a server on this machine and notes what the caller
 * hears. Answers and error numbers go into one list, so their order can be checked together. The
 * backend works through its requests one by one and needs frames to move on, so a test waits for
 * transfers and runs frames in turn until it is idle.
 */
#include "platform/services/backend/http_backend.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/formats/json.h"
#include "platform/services/backend_address.h"
#include "platform/services/http/http_client.h"
#include "support/loopback_server.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

class HttpBackendTest : public testing::Test, protected Owner {
protected:
    HttpBackendTest() {
        Engine::Get<BackendAddress>().url = server.Url();
        backend.sessionTicket = "ticket";
    }

    void Send(std::string_view request, const Owner* owner = nullptr) {
        // The fixture is itself an owner and stands in when none is given.
        backend.Send(
            owner ? *owner : *this, request, Json::object(),
            [this](const Json& answer) { heard.push_back(answer.dump()); },
            [this](const BackendError& error) { heard.push_back(std::to_string(error.Error)); });
    }

    void RunUntilIdle() {
        // The limit on frames lets a backend that never becomes idle fail the test instead of
        // hanging it.
        for (int frame = 0; frame < 100 && !backend.IsIdle(); ++frame) {
            Engine::Get<HttpClient>().AwaitTransfers(10s);
            engine.RunFrame();
        }
    }

    LoopbackServer server;
    Engine engine;
    HttpBackend backend;
    std::vector<std::string> heard;
};

TEST_F(HttpBackendTest, SendsOneRequestAtATimeAlsoForAnOwnerWhoIsGone) {
    server.Serve("/api/A", {R"({"a":1})"});
    Send("A");
    {
        const Owner gone;
        Send("A", &gone);
    }
    // The ticket counts as it stood when a request was made: the one queued above still goes out,
    // while the next one fails.
    backend.sessionTicket.clear();
    Send("A");
    Engine::Get<HttpClient>().AwaitTransfers(10s);
    // The first transfer is over, but the second request starts only once a frame has handled its
    // answer.
    EXPECT_THAT(server.Requests(), SizeIs(1));
    RunUntilIdle();
    EXPECT_THAT(server.Requests(), SizeIs(2));
    // The ended owner's request reached the server but is not heard, and the one without a ticket
    // fails in its turn without reaching the server.
    EXPECT_THAT(heard, ElementsAre(R"({"a":1})", "1074"));
}

TEST_F(HttpBackendTest, TakesWhateverIsNoProperAnswerForAnError) {
    // Well-formed once closed, but 100,000 levels deep, which could exhaust the stack of a
    // recursive parser.
    const std::string nested = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']');
    // Building an ordered object looks at every member before the new one.
    std::string wide = R"({"a":0)";
    for (int i = 1; i < 200'000; ++i) wide += fmt::format(R"(,"{}":0)", i);
    // 200,000 small objects: neither deep nor wide, but very many values.
    std::string objects = R"({"a":[{})";
    for (int i = 1; i < 200'000; ++i) objects += ",{}";
    for (const LoopbackServer::Reply& reply :
         {LoopbackServer::Reply{R"({"Error": 1059, "ErrorMessage": "Poor"})", 409},
          {"<html>Bad gateway</html>", 502},
          {R"({"Error": "1100"})", 401},
          {"[]"},
          {nested + "}"},
          {wide + "}"},
          {objects + "]}"}}) {
        server.Serve("/api/A", reply);
        Send("A");
        RunUntilIdle();
    }
    // Only the first reply has a numeric error code, which is passed on. An error code given as
    // text, an answer that is not an object and the oversized ones all become 2000.
    EXPECT_THAT(heard, ElementsAre("1059", "2000", "2000", "2000", "2000", "2000", "2000"));
}

TEST_F(HttpBackendTest, WaitsForASilentServerOnlyOnceAndThenTriesAfresh) {
    server.Serve("/api/Silent", {.body = "{}", .delay = 1min});
    server.Serve("/api/A", {"{}"});
    const auto usual = std::exchange(backend.timeLimit, 200ms);
    // The two requests behind the silent one fail together with it, although the server would
    // answer them; otherwise each could cost another wait.
    for (const char* request : {"Silent", "A", "A"}) Send(request);
    RunUntilIdle();
    // The usual limit returns before the last request, so a slow run does not turn a good answer
    // into a timeout.
    backend.timeLimit = usual;
    Send("A");
    RunUntilIdle();
    EXPECT_THAT(heard, ElementsAre("2000", "2000", "2000", "{}"));
}

}  // namespace
}  // namespace dravelin
