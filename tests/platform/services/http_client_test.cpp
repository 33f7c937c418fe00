/*
 * Fetches from a server on this machine and checks routing, redirects, limits and what happens
 * when an owner ends early. A request is sent, its transfer awaited and one frame run, because
 * answers are handed over only inside a frame. Routes and the server's replies have to be set up
 * before the fetch that uses them.
 */
#include "platform/services/http/http_client.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

class Http : public testing::Test {
protected:
    Http() { server.Serve("/files/a", {"hello"}); }

    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        client.Send(owner, std::move(request), [&](const HttpResponse& given) { answer = given; });
        client.AwaitTransfers(1min);
        // The transfer has ended by now, but the handler may not run before the frame below.
        EXPECT_FALSE(answer) << "answered outside a frame";
        engine.RunFrame();
        // Throws if the frame brought no answer, so a lost answer cannot pass for an empty one.
        return answer.value();
    }

    LoopbackServer server;
    Engine engine;
    HttpClient& client = Engine::Get<HttpClient>();
    Owner owner;
};

TEST_F(Http, FollowsRoutesAndRedirects) {
    server.Serve("/files/old", {.status = 302, .location = "/files/a"});
    client.loopbackOnly = true;
    client.Route("http://files.example/", server.Url("/files"));
    const HttpResponse response = Fetch({"http://files.example/old?v=2"});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.Text(), "hello");
    // The path behind the routed prefix is joined to the new base, and the query is carried along.
    EXPECT_EQ(server.Requests().at(0).target, "/files/old?v=2");

    // This host only begins like the routed one. It must not take the route, and as it is no
    // loopback address the request fails.
    EXPECT_FALSE(Fetch({"http://files.example.org/a"}).IsOk());
    // Still the two from the first fetch: the old address and its redirect target.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(Http, FailuresComeWithTheirReason) {
    // A redirect is held to the same schemes as a direct request, and the error names the one
    // refused.
    server.Serve("/to-file", {.status = 302, .location = "file:///etc/passwd"});
    server.Serve("/to-ftp", {.status = 302, .location = "ftp://127.0.0.1:1/a"});
    server.Serve("/circle", {.status = 302, .location = "/circle"});
    server.Serve("/slow", {.delay = 1h});
    struct Case {
        HttpRequest request;
        const char* reason;
    };
    for (const Case& c : {
             Case{{"file:///etc/passwd"}, "\"file\""},
             {{server.Url("/to-file")}, "\"file\""},
             {{server.Url("/to-ftp")}, "\"ftp\""},
             {{server.Url("/circle")}, "redirects"},
             {{server.Url("/missing")}, "404"},
             {{.url = server.Url("/files/a"), .maxBytes = 4}, "larger"},
             {{.url = server.Url("/slow"), .timeLimit = 50ms}, "time"},
             {{"http://127.0.0.1:1/"}, "connect"},
             {{"http://"}, "URL"},
         }) {
        const HttpResponse response = Fetch(c.request);
        EXPECT_THAT(response.error, testing::HasSubstr(c.reason)) << c.request.url;
        // A failure carries no body, not even the part that arrived within the limit.
        EXPECT_EQ(response.Text(), "") << c.request.url;
    }
}

TEST_F(Http, ADownloadEndsWithItsOwnerButAPostIsCarriedThrough) {
    {
        const Owner brief;
        const auto unheard = [](const HttpResponse&) { ADD_FAILURE(); };
        client.Get(brief, server.Url("/files/a"), unheard);
        // The body makes this a POST, which may change something on the server, so it still goes
        // out after its owner has ended; only the handler is dropped.
        client.Send(brief, {.url = server.Url("/call"), .body = "{}"}, unheard);
    }
    client.AwaitTransfers(1min);
    engine.RunFrame();
    // The count is asserted first because the next line reads the first entry.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].body, "{}");
}

}  // namespace
}  // namespace dravelin
