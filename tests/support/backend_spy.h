#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/formats/json.h"
#include "platform/services/backend/http_backend.h"

namespace dravelin {

/// The real backend, with a record of what is sent to it and the means to answer in its place.
/// Install it in `DriverOptions::prepare`. A call of a server-side function goes by the function's
/// name, and its fields are the function's arguments.
class BackendSpy : public HttpBackend {
public:
    struct Sent {
        std::string name;
        Json fields;
    };

    static BackendSpy& Install();
    static BackendSpy& Current() { return dynamic_cast<BackendSpy&>(Backend::Current()); }

    std::vector<Sent> sent;

    std::vector<std::string> Names() const;
    std::vector<Json> FieldsOf(std::string_view name) const;

    // Each settles one coming request of that name, which then does not reach the server.

    void Answer(const std::string& name, Json answer);
    void Return(const std::string& function, Json result);
    void Refuse(const std::string& name, int code);

    /// By name: these change every real answer.
    std::map<std::string, std::function<void(Json& answer)>> edits;

    void Send(const Owner& owner, std::string_view request, const Json& fields, OnAnswer onAnswer,
              OnError onError) override;

private:
    std::map<std::string, std::deque<std::variant<Json, BackendError>>> script_;
};

}  // namespace dravelin
