/*
 * Scans records by key prefix with the `try` inside the loop, so that one failure ends only its
 * own record; whatever `read` changed before it threw stays changed.
 */
#include "data/stored_records.h"

#include "framework/helpers/texts.h"
#include "platform/formats/log.h"

namespace dravelin {

void ForEachStoredRecord(
    const UserDataRecords& records, std::string_view prefix,
    const std::function<void(const std::string& id, const std::string& json)>& read) {
    for (const auto& [key, record] : records) {
        if (!key.starts_with(prefix)) continue;
        try {
            read(Replaced(key, prefix, ""), record.Value);
        } catch (const std::exception& error) {
            LogError("PlayerAccount: skipped the malformed record '{}': {}", key, error.what());
        }
    }
}

}  // namespace dravelin
