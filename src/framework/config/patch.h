#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "framework/storage/property_list.h"

namespace dravelin {

/// The patch: read from its enciphered cache at once, then refreshed from the bucket.
class GameEnginePatch : public GameEngineSingleton<GameEnginePatch> {
public:
    static constexpr std::string_view localCacheFileName = "patch_v1.plist";

    /// Empty while there is neither a cache nor a download.
    GameEnginePropertyList plist;
    bool isDownloading = false;
    /// The patch is final for this run.
    bool hasDownloaded = false;

    /// Raised after a downloaded patch was applied.
    static Event<>& patchDownloadedDelegate();

    void OnCreate() override;

private:
    void OnDownloaded(GameEnginePropertyList document);
    void OnDownloadFailed(std::string_view error);
};

class Patch : public GameEngineSingleton<Patch> {
public:
    GameEnginePropertyList& plist() const { return GameEnginePatch::Instance()->plist; }
    bool isDownloading() const { return GameEnginePatch::Instance()->isDownloading; }
    bool hasDownloaded() const { return GameEnginePatch::Instance()->hasDownloaded; }
};

/// A value that the patch overrides when it has a usable one at `patchString`.
template <class Value>
struct GameEngineSerializablePatchable {
    Value defaultValue{};
    std::string patchString;

    /// Always as the current patch has it.
    Value value() const {
        const PropertyValue* patched =
            GameEnginePatch::Instance()->plist.GetValueForPath(patchString);
        if (!patched) return defaultValue;
        if constexpr (std::same_as<Value, bool>) {
            return patched->ToBool().value_or(defaultValue);
        } else {
            return patched->ToInt().value_or(defaultValue);
        }
    }
};

using GameEngineSerializablePatchableInt = GameEngineSerializablePatchable<int>;
using GameEngineSerializablePatchableBool = GameEngineSerializablePatchable<bool>;

}  // namespace dravelin
