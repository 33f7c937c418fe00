#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "protocol/errors.h"
#include "protocol/requests.h"
#include "server/net/http_message.h"

namespace dravelin::server {

// How a connection reads each of its requests, apart from the socket that the bytes come through:
// the limits on the head and the body, the client that a trusted proxy names, and what the bytes
// come to, the request that the handler takes or the refusal that the client is sent.

using RequestParser = boost::beast::http::request_parser<boost::beast::http::string_body>;
using RequestMessage = boost::beast::http::request<boost::beast::http::string_body>;

/// A connection's first read of a request takes no more than its head may hold.
inline constexpr std::size_t kMaxHeaderBytes = 8 << 10;
/// What a connection's read buffer holds at most.
inline constexpr std::size_t kMaxReadBufferBytes = request::kMaxBodyBytes;

/// The parser of a connection's next request, within the limits on its head and body.
void StartRequest(std::optional<RequestParser>& parser);

/// The client that the trusted proxy at `proxy` names in the head's X-Forwarded-For lines, taken
/// together in their order (see `ForwardedPeer`); empty when they name none.
std::string ForwardedClient(const RequestParser& parser, std::string_view proxy);

/// What the client is told of a read that failed, before the connection ends; none when it ends
/// without a word, as when the client has gone or was too slow.
std::optional<BackendError> RefusalOfRead(boost::system::error_code error);

/// None for the methods that are served, GET and POST.
std::optional<BackendError> RefusalOfMethod(const RequestMessage& message);

/// The target without its query.
std::string PathOf(const RequestMessage& message);

/// The request as the handler takes it, from `peer`. The body moves out of the message.
HttpRequest RequestOf(RequestMessage& message, std::string peer);

}  // namespace dravelin::server
