/*
 * Turns a client's request body into JSON and reads typed members from it. ParseBody yields the
 * object that an Arguments then points at, and each getter looks its member up through Find before
 * checking type and range. A failed check ends in a refusal that does not return, so getters use
 * the value without a further test.
 */
#include "server/core/arguments.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "server/core/refusal.h"

namespace dravelin::server {
namespace {

[[noreturn]] void RefuseField(std::string_view name, std::string_view wanted) {
    Refuse(BackendError::kInvalidRequest, fmt::format("{} must be {}", name, wanted));
}

}  // namespace

Json ParseBody(std::string_view body) {
    // Runs before the parse, so that an oversized body never gets built into a tree.
    Require(IsJsonWithin(body, kRequestBounds), BackendError::kTooLarge,
            "The request is too deep or too wide");
    // Malformed text gives a discarded value, which is no object, so the next check refuses it
    // too.
    Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) RefuseField("The request", "a JSON object");
    return json;
}

Arguments::Arguments() {
    // Static, since object_ keeps pointing at it after the constructor returns.
    static const Json kEmpty = Json::object();
    object_ = &kEmpty;
}

std::string Arguments::Text(std::string_view name, std::size_t maxBytes) const {
    const Json* value = Find(name);
    if (!value || !value->is_string()) RefuseField(name, "a text");
    auto text = value->get<std::string>();
    if (text.size() > maxBytes) {
        Refuse(BackendError::kTooLarge, fmt::format("{} is longer than {} bytes", name, maxBytes));
    }
    return text;
}

int Arguments::Integer(std::string_view name, int min, int max) const {
    const double number = Number(name);
    // 3.0 passes as 3, while 3.5 is refused. The range check also keeps the cast below defined.
    if (number < min || number > max || number != std::trunc(number)) {
        RefuseField(name, fmt::format("a whole number from {} to {}", min, max));
    }
    return static_cast<int>(number);
}

double Arguments::Number(std::string_view name) const {
    const Json* value = Find(name);
    if (!value || !value->is_number()) RefuseField(name, "a number");
    return value->get<double>();
}

bool Arguments::Flag(std::string_view name) const {
    const Json* value = Find(name);
    if (value && !value->is_boolean()) RefuseField(name, "true or false");
    return value && value->get<bool>();
}

Arguments Arguments::Object(std::string_view name) const {
    const Json* value = Find(name);
    if (value && !value->is_object()) RefuseField(name, "an object");
    // The nested Arguments points into the same document.
    return value ? Arguments(*value) : Arguments();
}

std::vector<std::string> Arguments::Texts(std::string_view name) const {
    const Json* list = Find(name);
    if (!list) return {};
    if (!list->is_array() || !std::ranges::all_of(*list, &Json::is_string)) {
        RefuseField(name, "a list of texts");
    }
    return list->get<std::vector<std::string>>();
}

const Json* Arguments::Find(std::string_view name) const {
    const auto found = object_->find(std::string(name));
    // An explicit null counts as missing: Flag gives false, Text refuses.
    return found == object_->end() || found->is_null() ? nullptr : &*found;
}

}  // namespace dravelin::server
