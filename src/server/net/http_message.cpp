/*
 * Turns a backend error into an HTTP answer: the error as JSON in the body, with a status picked
 * from its code.
 */
#include "server/net/http_message.h"

#include "server/core/record_json.h"

namespace dravelin::server {
namespace {

int StatusOf(int code) {
    using E = BackendError;
    switch (code) {
        case E::kInvalidRequest: return 400;
        case E::kNotAuthenticated:
        case E::kInvalidSessionTicket: return 401;
        case E::kAccountBanned:
        case E::kWrongCredentials:
        case E::kNotAllowed: return 403;
        case E::kAccountNotFound:
        case E::kUnknownRequest:
        case E::kNotFound: return 404;
        case E::kInsufficientFunds:
        case E::kAlreadyTaken:
        case E::kWrongPrice: return 409;
        case E::kTooLarge: return 413;
        case E::kTooManyAttempts: return 429;
        // Any code without a case, such as `kUnavailable` for a busy server, becomes 503.
        default: return 503;
    }
}

}  // namespace

HttpResponse ErrorResponse(const BackendError& error) {
    // `contentType` is left at its default, which already says JSON.
    return {.body = Serialize(error), .status = StatusOf(error.Error)};
}

}  // namespace dravelin::server
