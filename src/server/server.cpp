#include "server/server.h"

#include "server/content/content.h"
#include "server/core/dispatcher.h"
#include "server/net/http_server.h"
#include "server/net/static_files.h"
#include "server/requests/requests.h"

namespace dravelin::server {

struct Server::Parts {
    explicit Parts(ServerOptions given)
        : options(std::move(given)),
          content(LoadContent(options.contentFolder)),
          http(options.listen),
          dispatcher(options, content) {
        if (options.mail.publicUrl.empty()) options.mail.publicUrl = http.Url();
        http.Start([this](HttpRequest request, Respond respond) {
            Route(std::move(request), std::move(respond));
        });
    }
    // The network falls silent first but is freed last, since pending answers refer to it.
    ~Parts() { http.Stop(); }

    void Route(HttpRequest request, Respond respond) {
        if (!request.isPost && request.path.starts_with(kFilesPath)) {
            return respond(ServeFile(options.contentFolder, request.path));
        }
        dispatcher.Submit(std::move(request), AnswerRequest, std::move(respond));
    }

    ServerOptions options;
    Content content;
    HttpServer http;
    Dispatcher dispatcher;
};

Server::Server(ServerOptions options) : parts_(std::make_unique<Parts>(std::move(options))) {}

Server::~Server() = default;

const std::string& Server::Url() const { return parts_->http.Url(); }

}  // namespace dravelin::server
