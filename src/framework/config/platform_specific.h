#pragma once

#include <string>
#include <utility>

namespace dravelin {

/// One value for each platform, of which this game reads Android's.
template <class Value>
struct PlatformSpecificEditorValue {
    Value iOS{}, android{}, webGL{}, macOS{}, windows{}, xboxOne{};

    const Value& get() const { return android; }
    void set(Value value) { android = std::move(value); }
};

/// The game never runs inside an editor, so the override is only kept.
template <class Value>
struct PlatformSpecificValue : PlatformSpecificEditorValue<Value> {
    bool overrideInsideEditor = false;
    Value overrideInsideEditorValue{};
};

using PlatformSpecificEditorBool = PlatformSpecificEditorValue<bool>;
using PlatformSpecificEditorInt = PlatformSpecificEditorValue<int>;
using PlatformSpecificEditorString = PlatformSpecificEditorValue<std::string>;
using PlatformSpecificBool = PlatformSpecificValue<bool>;
using PlatformSpecificInt = PlatformSpecificValue<int>;

struct PlatformSpecificString : PlatformSpecificValue<std::string> {
    std::string fallback;

    const std::string& get() const { return android.empty() ? fallback : android; }
};

}  // namespace dravelin
