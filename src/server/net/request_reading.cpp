/*
 * Reads what a connection needs out of a Beast request parser. StartRequest comes before each
 * request; once the head is in, ForwardedClient, RefusalOfMethod and PathOf look at it without
 * changing it. RequestOf comes last, as it takes the body away. When the read fails, RefusalOfRead
 * sorts the error into a refusal to send or silence.
 */
#include "server/net/request_reading.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>

#include "server/net/peer_address.h"

namespace dravelin::server {
namespace {

namespace http = boost::beast::http;

std::string_view TargetOf(const RequestMessage& message) {
    return {message.target().data(), message.target().size()};
}

}  // namespace

void StartRequest(std::optional<RequestParser>& parser) {
    // A Beast parser reads a single message, so each request gets a new one. This destroys the
    // previous message, and views into it end here.
    parser.emplace();
    parser->header_limit(kMaxHeaderBytes);
    parser->body_limit(request::kMaxBodyBytes);
}

std::string ForwardedClient(const RequestParser& parser, std::string_view proxy) {
    std::string joined;
    // The lines come in the order received, so "a, b" and then "c" join to "a, b,c", and the last
    // entry stays right-most, where ForwardedPeer starts.
    const auto [first, end] = parser.get().equal_range("X-Forwarded-For");
    for (auto line = first; line != end; ++line) {
        if (!joined.empty()) joined += ',';
        joined += line->value();
    }
    return ForwardedPeer(joined, proxy);
}

std::optional<BackendError> RefusalOfRead(boost::system::error_code error) {
    if (error == http::error::body_limit || error == http::error::header_limit) {
        return BackendError{BackendError::kTooLarge, "The request is too large"};
    }
    // Beast's HTTP errors share one category, for which bad_method serves as a sample. The limit
    // errors belong to it too, so they have to be tested first; end_of_stream is left out because
    // it only means that the peer closed between messages.
    const bool isMalformed =
        error.category() == boost::system::error_code(http::error::bad_method).category() &&
        error != http::error::end_of_stream;
    if (isMalformed) return BackendError{BackendError::kInvalidRequest, "The request is not HTTP"};
    return std::nullopt;
}

std::optional<BackendError> RefusalOfMethod(const RequestMessage& message) {
    if (message.method() == http::verb::post || message.method() == http::verb::get) {
        return std::nullopt;
    }
    return BackendError{BackendError::kInvalidRequest, "Only GET and POST are served"};
}

std::string PathOf(const RequestMessage& message) {
    const std::string_view target = TargetOf(message);
    return std::string(target.substr(0, target.find('?')));
}

HttpRequest RequestOf(RequestMessage& message, std::string peer) {
    const std::string_view target = TargetOf(message);
    // Only the first mark splits: "/a?b?c" has the path "/a" and the query "b?c". The view stays
    // valid while the body is moved, since the target is stored in the head.
    const std::size_t mark = target.find('?');
    return {.isPost = message.method() == http::verb::post,
            .path = PathOf(message),
            .query = mark == target.npos ? "" : std::string(target.substr(mark + 1)),
            .authorization = std::string(message[http::field::authorization]),
            .body = std::move(message.body()),
            .peer = std::move(peer)};
}

}  // namespace dravelin::server
