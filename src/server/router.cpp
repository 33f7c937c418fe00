/*
 * Sends hosted files straight back and brings other requests to the dispatcher. Small bodies are
 * read on the calling thread, while larger ones first wait in largeBodies_; both ways end in
 * Submit.
 */
#include "server/router.h"

#include "protocol/errors.h"
#include "server/core/dispatcher.h"
#include "server/net/static_files.h"
#include "server/requests/requests.h"

namespace dravelin::server {

Router::Router(HostedFiles& files, Dispatcher& dispatcher)
    : files_(files),
      dispatcher_(dispatcher),
      largeBodies_(
          kMaxWaitingLargeBodies, kMaxWaitingLargeBodiesOfPeer, 1,
          [](const LargeBody& large) -> const std::string& { return large.request.peer; },
          [this](LargeBody& large) {
              Submit(std::move(large.request), std::move(large.respond));
          }) {}

void Router::Route(HttpRequest request, Respond respond) {
    if (!request.isPost && request.path.starts_with(kFilesPath)) {
        return respond(files_.Serve(request.path));
    }
    // A body of exactly 16384 bytes is still read here; one byte more sends it to the queue.
    if (request.body.size() > kMaxBodyReadOnNetwork) {
        LargeBody large{std::move(request), std::move(respond)};
        if (largeBodies_.Offer(large)) return;
        // Uses the respond inside large, so Offer must leave it in place when it returns false.
        return large.respond(ErrorResponse({BackendError::kUnavailable, "The server is busy"}));
    }
    Submit(std::move(request), std::move(respond));
}

void Router::Submit(HttpRequest request, Respond respond) {
    auto body = std::make_shared<const ReadBody>(ReadRequestBody(request));
    // Dropped only once it has been read. A body that is not a request's JSON stays, as for the
    // recovery page's form.
    if (body->json || body->refusal) request.body = {};
    // Both answers are taken from the request before it is moved away below.
    const bool onlyReads = ChangesNothing(request, *body);
    const bool showsTicket = NeedsTicket(request);
    Step step = [body](Call& call) { return AnswerRequest(call, *body); };
    onlyReads
        ? dispatcher_.SubmitRead(std::move(request), std::move(step), std::move(respond),
                                 showsTicket)
        : dispatcher_.Submit(std::move(request), std::move(step), std::move(respond), showsTicket);
}

}  // namespace dravelin::server
