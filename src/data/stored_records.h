#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "protocol/records.h"

namespace dravelin {

/// Calls `read` with the id and the text of every record whose key is `prefix` and an id. A record
/// over which `read` throws is logged and skipped, so that it does not cost the player the others.
void ForEachStoredRecord(
    const UserDataRecords& records, std::string_view prefix,
    const std::function<void(const std::string& id, const std::string& json)>& read);

}  // namespace dravelin
