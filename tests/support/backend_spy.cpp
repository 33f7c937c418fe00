/*
 * Records each request, then either passes it to the real backend or settles it with an outcome
 * that a test has scripted. Outcomes wait in a queue for each name, and Send takes the oldest
 * first, one for each request.
 */
#include "support/backend_spy.h"

#include "protocol/requests.h"

namespace dravelin {

BackendSpy& BackendSpy::Install() {
    Engine::Install<Backend>(std::make_unique<BackendSpy>());
    return Current();
}

std::vector<std::string> BackendSpy::Names() const {
    std::vector<std::string> names;
    for (const Sent& each : sent) names.push_back(each.name);
    return names;
}

std::vector<Json> BackendSpy::FieldsOf(std::string_view name) const {
    std::vector<Json> found;
    for (const Sent& each : sent) {
        if (each.name == name) found.push_back(each.fields);
    }
    return found;
}

void BackendSpy::Answer(const std::string& name, Json answer) {
    script_[name].emplace_back(std::in_place_type<Json>, std::move(answer));
}

void BackendSpy::Return(const std::string& function, Json result) {
    Answer(function, {{"FunctionResult", std::move(result)}});
}

void BackendSpy::Refuse(const std::string& name, int code) {
    script_[name].emplace_back(BackendError{code, "Refused " + name});
}

void BackendSpy::Send(const Owner& owner, std::string_view request, const Json& fields,
                      OnAnswer onAnswer, OnError onError) {
    // A function call is filed under the function's own name, so scripts and edits have to use
    // that name too.
    const bool isFunction = request == request::kCallFunction;
    const std::string name(isFunction ? fields["FunctionName"].get<std::string>() : request);
    sent.push_back({name, isFunction ? fields["FunctionParameter"] : fields});

    auto& scripted = script_[name];
    if (scripted.empty()) {
        // The edit is copied now, so changing edits later does not affect a request already sent.
        const auto edited = [=, edit = edits[name]](Json answer) {
            if (edit) edit(answer);
            onAnswer(answer);
        };
        return HttpBackend::Send(owner, request, fields, edited, onError);
    }
    // The outcome is copied, as pop_front destroys the original. What the news request itself
    // brings, answer or error, is ignored, so the scripted outcome arrives either way.
    const auto settle = [=, outcome = scripted.front()](const auto&) {
        const Json* answer = std::get_if<Json>(&outcome);
        answer ? onAnswer(*answer) : onError(std::get<BackendError>(outcome));
    };
    scripted.pop_front();
    // A harmless request keeps its place in the order.
    HttpBackend::Send(owner, request::kGetNews, Json::object(), settle, settle);
}

}  // namespace dravelin
