// The bytes of one connection to the server's port, from the proxy that it trusts, through the
// server's own reading of requests and its routing: a body within the limits, the client that
// X-Forwarded-For names, hosted files, the form behind a recovery link, and every request of
// the backend, answered by the real dispatcher on a store in a temporary folder. The player
// "fuzzer" holds the ticket "Bearer fuzz-session-ticket" and the recovery link "fuzz-link", so
// that the seeds reach what only a player may ask.
//
// It stops at the first answer that no request may have: a hosted file's answer with bytes that
// are no hosted file's, a failure of the server's own, or JSON that does not read back.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <nlohmann/json.hpp>

#include "protocol/wire_types.h"
#include "server/content/content.h"
#include "server/core/dispatcher.h"
#include "server/core/secrets.h"
#include "server/net/request_reading.h"
#include "server/net/static_files.h"
#include "server/requests/requests.h"
#include "server/router.h"
#include "server/storage/storage.h"

namespace {

using namespace dravelin;
using namespace dravelin::server;
namespace fs = std::filesystem;
namespace http = boost::beast::http;

constexpr std::string_view kProxy = "127.0.0.1";
constexpr std::string_view kTicket = "fuzz-session-ticket";
constexpr std::string_view kRecoveryLink = "fuzz-link";
constexpr std::string_view kSecret = "not a hosted file";

/// The bytes of a connection, which then ends.
class Connection {
public:
    using executor_type = boost::asio::any_io_executor;

    explicit Connection(std::string_view bytes) : rest_(bytes) {}

    template <class Buffers>
    std::size_t read_some(const Buffers& buffers, boost::system::error_code& error) {
        if (rest_.empty()) {
            error = boost::asio::error::eof;
            return 0;
        }
        error = {};
        const std::size_t taken =
            boost::asio::buffer_copy(buffers, boost::asio::buffer(rest_.data(), rest_.size()));
        rest_.remove_prefix(taken);
        return taken;
    }

    template <class Buffers>
    std::size_t read_some(const Buffers& buffers) {
        boost::system::error_code error;
        const std::size_t taken = read_some(buffers, error);
        if (error) throw boost::system::system_error(error);
        return taken;
    }

private:
    std::string_view rest_;
};

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream read;
    read << stream.rdbuf();
    return std::move(read).str();
}

/// The server on the game's own content, with one hosted picture, and with files beside the hosted
/// folders that no path may reach.
class Backend {
public:
    Backend() : folder_(NewFolder()) {
        const fs::path content = folder_ / "content";
        create_directories(content / "textures/hosted");
        for (const char* part : {"backend", "definitions", "teams"}) {
            fs::create_directory_symlink(fs::path(DRAVELIN_CONTENT_FOLDER) / part, content / part);
        }
        copy_file(fs::path(DRAVELIN_FUZZ_FOLDER) / "corpus/game_pictures/mark_goal.png",
                  content / "textures/hosted/mark_goal.png");
        for (const fs::path& beside : {content / "secret", content / "textures/secret"}) {
            std::ofstream(beside) << kSecret;
        }
        for (const char* hosted : {"backend/files", "textures/hosted"}) {
            for (const auto& entry : fs::recursive_directory_iterator(content / hosted)) {
                if (entry.is_regular_file()) hostedBytes_.insert(Contents(entry.path()));
            }
        }
        options_.contentFolder = content;
        options_.dataFolder = folder_ / "data";
        options_.clock = [this] { return now_.load(); };
        content_ = std::make_unique<Content>(LoadContent(content));
        files_ = std::make_unique<HostedFiles>(content);
        dispatcher_ = std::make_unique<Dispatcher>(options_, *content_);
        router_ = std::make_unique<Router>(*files_, *dispatcher_);
        AddThePlayer();
    }

    ~Backend() {
        router_.reset();
        dispatcher_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    /// Each connection a minute after the last, so that the limits of an address let it go on.
    void NextConnection() { now_ = now_.load() + std::chrono::minutes(1); }

    HttpResponse Answer(HttpRequest request) {
        auto answer = std::make_shared<std::promise<HttpResponse>>();
        auto future = answer->get_future();
        router_->Route(std::move(request),
                       [answer](HttpResponse response) { answer->set_value(std::move(response)); });
        return future.get();
    }

    /// Stops the run at an answer that no request may have.
    void Check(const HttpRequest& request, const HttpResponse& response) const {
        if (response.sharedBody) {
            if (!request.path.starts_with(kFilesPath) ||
                !hostedBytes_.contains(*response.sharedBody)) {
                Fail("a file that is not hosted", request, response);
            }
            return;
        }
        if (response.body.find("The server failed") != std::string::npos) {
            Fail("a failure", request, response);
        }
        const std::string_view type = response.contentType;
        if (type == "application/json" && !Json::accept(response.body)) {
            Fail("JSON that does not read", request, response);
        }
    }

    /// The link and the ticket may have gone with a new password.
    void RenewTheLinks() {
        Storage storage(options_.dataFolder);
        storage.Durably([&] {
            storage.RemoveTokens(player_, TokenKind::Session);
            storage.RemoveTokens(player_, TokenKind::Recovery);
            storage.AddToken(player_, TokenKind::Session, HashSecret(kTicket), kNever);
            storage.AddToken(player_, TokenKind::Recovery, HashSecret(kRecoveryLink), kNever);
        });
    }

private:
    static constexpr UtcTime kNever{std::chrono::sys_days(std::chrono::year(2200) / 1 / 1)};

    static fs::path NewFolder() {
        std::string pattern = (fs::temp_directory_path() / "server-requests-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }

    [[noreturn]] static void Fail(const char* what, const HttpRequest& request,
                                  const HttpResponse& response) {
        std::fprintf(stderr, "%s to %s %s: %d %s\n", what, request.isPost ? "POST" : "GET",
                     request.path.c_str(), response.status, response.body.substr(0, 400).c_str());
        std::abort();
    }

    void AddThePlayer() {
        const Json login{{"AndroidDeviceId", std::string(64, 'f')}, {"CreateAccount", true}};
        const HttpResponse created = Answer({.isPost = true,
                                             .path = "/api/LoginWithDevice",
                                             .body = login.dump(),
                                             .peer = "10.0.0.1"});
        player_ = Json::parse(created.body).at("BackendId").get<std::string>();
        RenewTheLinks();
        const Json credentials{{"Username", "fuzzer"},
                               {"Email", "fuzzer@example.org"},
                               {"Password", "right-password"}};
        const HttpResponse added = Answer({.isPost = true,
                                           .path = "/api/AddCredentials",
                                           .authorization = "Bearer " + std::string(kTicket),
                                           .body = credentials.dump(),
                                           .peer = "10.0.0.1"});
        if (added.status != 200) std::abort();
    }

    fs::path folder_;
    std::set<std::string> hostedBytes_;
    std::atomic<UtcTime> now_{std::chrono::sys_days(std::chrono::year(2025) / 6 / 2)};
    ServerOptions options_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<HostedFiles> files_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<Router> router_;
    std::string player_;
};

Backend& TheBackend() {
    static Backend backend;
    return backend;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Backend& backend = TheBackend();
    backend.NextConnection();
    Connection connection({reinterpret_cast<const char*>(data), size});
    boost::beast::flat_buffer buffer{kMaxReadBufferBytes};
    std::optional<RequestParser> parser;
    bool renew = false;
    for (bool keepAlive = true; keepAlive;) {
        StartRequest(parser);
        boost::system::error_code error;
        http::read_header(connection, buffer, *parser, error);
        std::string peer(kProxy);
        if (!error) {
            if (std::string forwarded = ForwardedClient(*parser, kProxy); !forwarded.empty()) {
                peer = std::move(forwarded);
            }
            http::read(connection, buffer, *parser, error);
        }
        if (RefusalOfRead(error) || error) break;
        RequestMessage message = parser->release();
        if (RefusalOfMethod(message)) break;
        keepAlive = message.keep_alive();
        HttpRequest request = RequestOf(message, std::move(peer));
        const HttpRequest asked{.isPost = request.isPost, .path = request.path};
        const HttpResponse response = backend.Answer(std::move(request));
        backend.Check(asked, response);
        renew = renew || (asked.isPost && asked.path == kRecoveryPath && response.status == 200);
    }
    if (renew) backend.RenewTheLinks();
    return 0;
}
