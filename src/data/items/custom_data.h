#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

/// The members of a JSON object that the backend attaches to a catalog or store item, each as
/// text: a string without its quotes, anything else as JSON. Null members are left out.
class CustomData {
public:
    /// Nothing unless `json` is a JSON object.
    static std::optional<CustomData> Parse(std::string_view json);

    bool IsEmpty() const { return values_.empty(); }
    bool Contains(std::string_view key) const { return values_.contains(key); }

    // Each gives nothing when the key is missing or its text is not of that type.

    std::optional<std::string> Text(std::string_view key) const;
    std::optional<int> Int(std::string_view key) const;
    std::optional<float> Float(std::string_view key) const;
    /// "true" or "false" in any letter case.
    std::optional<bool> Bool(std::string_view key) const;
    std::optional<CustomData> Object(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace dravelin
