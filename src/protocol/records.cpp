/*
 * Turns currency lists into JSON objects and back, member by member.
 */
#include "protocol/records.h"

#include <nlohmann/json.hpp>

namespace dravelin {

void to_json(Json& json, const CurrencyAmounts& amounts) {
    json = Json::object();
    // A code listed twice ends up as one member with the last amount.
    for (const auto& [code, amount] : amounts) json[code] = amount;
}

void from_json(const Json& json, CurrencyAmounts& amounts) {
    amounts.clear();
    for (const auto& [code, amount] : json.get_ref<const Json::object_t&>()) {
        amounts.push_back({code, amount.get<std::uint32_t>()});
    }
}

}  // namespace dravelin
