/*
 * Reads a call's arguments into a score one by one, giving none at the first that does not fit.
 */
#include "protocol/final_score.h"

#include <nlohmann/json.hpp>

namespace dravelin {

std::optional<FinalScore> ReadFinalScore(const Json& args) {
    FinalScore score;
    if (!args.is_array() || args.size() != score.counts.size()) return std::nullopt;
    for (std::size_t i = 0; i < score.counts.size(); ++i) {
        const Json& value = args[i];
        if (!value.is_number_integer()) return std::nullopt;
        // A large unsigned one would wrap.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > FinalScore::kMaxCount) {
            return std::nullopt;
        }
        // Whatever is unsigned fits by now, so the value is kept; -1 and 100001 are refused next.
        const auto count = value.get<std::int64_t>();
        if (count < 0 || count > FinalScore::kMaxCount) return std::nullopt;
        score.counts[i] = static_cast<int>(count);
    }
    return score;
}

}  // namespace dravelin
