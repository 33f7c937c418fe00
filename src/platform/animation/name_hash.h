#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dravelin {

/// The name of a state or parameter, reduced to a number that is quick to compare. Any text
/// converts to one; keep those that are used every frame in a `constexpr` constant.
class NameHash {
public:
    /// The same as the hash of the empty name.
    constexpr NameHash() = default;
    constexpr NameHash(std::string_view name) {
        for (const char letter : name) {
            value_ = (value_ ^ static_cast<std::uint8_t>(letter)) * kFnvPrime;
        }
    }
    constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
    NameHash(const std::string& name) : NameHash(std::string_view(name)) {}

    bool operator==(const NameHash&) const = default;

private:
    static constexpr std::uint64_t kFnvBasis = 0xcbf29ce484222325;
    static constexpr std::uint64_t kFnvPrime = 0x100000001b3;

    std::uint64_t value_ = kFnvBasis;
};

}  // namespace dravelin
