/*
 * Sends backend requests strictly one after another over the `HttpClient`. `Send` queues a call
 * and `SendFirst` puts the front one on its way; `OnResponse` or a posted refusal takes it off
 * through `TakeFirst`, which starts the next. When no answer comes, `FailAll` ends every queued
 * call at once. Responses and refusals name no call, as they refer to the front of the queue.
 */
#include "platform/services/backend/http_backend.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/formats/json.h"
#include "platform/formats/log.h"
#include "platform/services/answer_queue.h"
#include "platform/services/backend_address.h"
#include "platform/services/http/http_client.h"
#include "protocol/json_bounds.h"
#include "protocol/requests.h"

namespace dravelin {
namespace {

constexpr const char* kLane = "backend";
constexpr const char* kNoConnection = "Cannot reach the server";

bool NeedsSession(std::string_view name) {
    constexpr std::string_view kOpenToAll[] = {
        request::kLoginWithDevice, request::kLoginWithPassword, request::kLoginWithSocialNetwork,
        request::kLoginWithGameServices, request::kSendRecoveryMail};
    return std::ranges::count(kOpenToAll, name) == 0;
}

/// No object when the text is none, or is larger, deeper or wider than the game reads.
Json ParseBody(std::string_view text) {
    if (!IsJsonWithin(text)) return Json();
    // Text that does not parse gives a discarded value, which is no object, so `OnResponse` treats
    // it as an error.
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

/// Whatever stands between game and server may answer with anything at all.
BackendError ReadError(const Json& body, int status) {
    try {
        // A missing field or one of another type throws, and the answer then counts as a failed
        // connection.
        BackendError error{body.at("Error"), body.at("ErrorMessage")};
        if (const auto details = body.find("ErrorDetails"); details != body.end()) {
            for (const auto& [name, texts] : details->items()) {
                error.ErrorDetails.emplace_back(name, texts.get<std::vector<std::string>>());
            }
        }
        return error;
    } catch (const Json::exception&) {
        return {BackendError::kConnectionFailed,
                fmt::format("The server's answer cannot be read (HTTP status {})", status)};
    }
}

}  // namespace

Backend& Backend::Current() {
    if (Backend* installed = Engine::Find<Backend>()) return *installed;
    return Engine::Install<Backend>(std::make_unique<HttpBackend>());
}

std::string HttpBackend::ServerName() const {
    const BackendAddress& address = Engine::Get<BackendAddress>();
    return address.embedded ? "embedded" : address.url;
}

void HttpBackend::Send(const Owner& owner, std::string_view request, const Json& fields,
                       OnAnswer onAnswer, OnError onError) {
    // Body and ticket are fixed here, so a login or logout while the call waits does not change
    // the session it is sent under.
    calls_.push_back({owner.GetLife(), std::string(request),
                      fields.dump(-1, ' ', false, Json::error_handler_t::replace), sessionTicket,
                      std::move(onAnswer), std::move(onError)});
    if (calls_.size() == 1) SendFirst();
}

void HttpBackend::SendFirst() {
    const Call& call = calls_.front();
    const std::string& server = Engine::Get<BackendAddress>().url;
    HttpRequest post{.url = fmt::format("{}{}{}", server, request::kPath, call.request),
                     .body = call.body,
                     .headers = {"Content-Type: application/json", "Expect:"},
                     .lane = kLane,
                     .timeLimit = timeLimit};
    if (NeedsSession(call.request)) {
        if (call.ticket.empty()) {
            return RefuseFirst({BackendError::kNotAuthenticated, "No user logged in"});
        }
        post.headers.push_back(
            fmt::format("Authorization: {}{}", request::kTicketPrefix, call.ticket));
    }
    if (server.empty()) return RefuseFirst({BackendError::kConnectionFailed, kNoConnection});
    // The backend itself is the owner, so the response arrives, and the queue moves on, even when
    // the call's owner has ended.
    Engine::Get<HttpClient>().Send(*this, std::move(post),
                                   [this](const HttpResponse& response) { OnResponse(response); });
}

void HttpBackend::RefuseFirst(BackendError error) {
    const auto refuse = [this, error = std::move(error)] {
        // The call stays at the front until the refusal is delivered. Refusing three calls in a
        // row thus takes at least three frames, as each refusal is posted only when the one before
        // it leaves.
        if (const Call call = TakeFirst(); call.owner) call.onError(error);
    };
    Engine::Get<AnswerQueue>().Post(*this, refuse, kLane);
}

HttpBackend::Call HttpBackend::TakeFirst() {
    Call first = std::move(calls_.front());
    calls_.pop_front();
    // `SendFirst` reads the front, so the finished call must be gone by now.
    if (!calls_.empty()) SendFirst();
    return first;
}

void HttpBackend::OnResponse(const HttpResponse& response) {
    if (response.status == 0) {
        LogWarning("HttpBackend: no answer to {}: {}", calls_.front().request, response.error);
        return FailAll({BackendError::kConnectionFailed, kNoConnection});
    }
    const Call call = TakeFirst();
    if (!call.owner) return;
    const Json body = ParseBody(response.Text());
    if (response.IsOk() && body.is_object()) return call.onAnswer(body);
    call.onError(ReadError(body, response.status));
}

void HttpBackend::FailAll(const BackendError& error) {
    // The queue is emptied first, so a request made inside a callback starts afresh and is not
    // failed with the others.
    for (const Call& call : std::exchange(calls_, {})) {
        if (call.owner) call.onError(error);
    }
}

}  // namespace dravelin
