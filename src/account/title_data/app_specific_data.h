#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

/// What the backend knows this platform as.
inline constexpr const char* kBackendPlatform = "Android";

/// Each text is "All", or names this platform and this very version of the game.
bool AppliesToThisBuild(std::string_view platform, std::string_view version);

/// One entry of a value that can differ by platform and by version of the game.
template <class T>
struct GameEnginePlayerAccountAppSpecificData {
    using List = std::vector<GameEnginePlayerAccountAppSpecificData>;

    std::string Platform = "All";
    std::string Version = "All";
    T Value{};

    /// The last entry that applies wins.
    static T GetValue(const List& entries, T defaultValue) {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (AppliesToThisBuild(entry->Platform, entry->Version)) return entry->Value;
        }
        return defaultValue;
    }
    static void Test(const T& /*value*/) {}

    void Fields(auto&& field) {
        field("Platform", Platform);
        field("Version", Version);
        field("Value", Value);
    }
};

}  // namespace dravelin
