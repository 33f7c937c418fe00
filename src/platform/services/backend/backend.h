#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/engine.h"
#include "protocol/errors.h"
#include "protocol/wire_types.h"

namespace dravelin {

/// The client of the backend, which takes the requests of docs/protocol.md.
///
/// The backend acts on requests in the order in which they are made. Each ends in exactly one of
/// its two callbacks, on a later frame and in that same order.
class Backend : public Service {
public:
    using OnAnswer = std::function<void(const Json& answer)>;
    using OnError = std::function<void(const BackendError&)>;

    /// The one that was installed, or else an `HttpBackend`.
    static Backend& Current();

    /// The request belongs to the session that is held now. It is carried through even when its
    /// owner ends. Neither callback may be empty.
    virtual void Send(const Owner& owner, std::string_view request, const Json& fields,
                      OnAnswer onAnswer, OnError onError) = 0;

    /// Every request has ended.
    virtual bool IsIdle() const = 0;
    /// The same at every start for one server, and different for any other.
    virtual std::string ServerName() const = 0;

    /// The ticket of the last login; empty without a session. Never log or show it.
    std::string sessionTicket;
};

}  // namespace dravelin
