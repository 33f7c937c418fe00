#pragma once

#include <chrono>
#include <deque>
#include <string>

#include "platform/services/backend/backend.h"

namespace dravelin {

struct HttpResponse;

/// Talks to the server at the `BackendAddress`, one request at a time, since requests on several
/// connections could overtake each other.
class HttpBackend : public Backend {
public:
    void Send(const Owner& owner, std::string_view request, const Json& fields, OnAnswer onAnswer,
              OnError onError) override;
    bool IsIdle() const override { return calls_.empty(); }
    std::string ServerName() const override;

    /// How long a server may stay silent. A request that gets no answer takes those behind it
    /// along, so that the waits do not add up.
    std::chrono::milliseconds timeLimit{8'000};

private:
    struct Call {
        Life owner;
        std::string request;
        std::string body;
        std::string ticket;
        OnAnswer onAnswer;
        OnError onError;
    };

    void SendFirst();
    void RefuseFirst(BackendError error);
    Call TakeFirst();
    void OnResponse(const HttpResponse& response);
    void FailAll(const BackendError& error);

    /// The first is under way.
    std::deque<Call> calls_;
};

}  // namespace dravelin
