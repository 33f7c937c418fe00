#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/clock.h"

namespace dravelin {

class GameEngineItemDefinition;

/// How an item is obtained.
enum class ItemType {
    AlwaysUnlocked = 0,
    Purchasable = 1,
    Rewardable = 2,
    VideoWatch = 3,
    FacebookLike = 4,
    TwitterLike = 5,
    RateApp = 6,
    Spin = 7,
    Grantable = 8,
    FacebookAccount = 9,
    RechargeGrantable = 10,
    Offer = 11,
    Reward = 12,
    OfferWall = 13,
};

enum class ItemAvailable {
    Always = 0,
    OwnsInstance = 1,
    DoesntOwnInstance = 2,
    HasVirtualCurrency = 3,
    DoesntOwnInstanceAndHasVirtualCurrency = 4,
    Never = 5,
};

enum class CatalogUpload { None = 0, Upload = 1, Protect = 2 };

enum class RewardConditionType {
    NoCondition = 0,
    LikeFacebook = 1,
    LikeTwitter = 2,
    WatchVideo = 3,
    RateApp = 100,
    TestCondition1 = 101,
    TestCondition2 = 102,
    TestCondition3 = 103,
    GamesPlayed = 104,
    TutorialStarted = 105,
    TutorialFinished = 106,
    OpenedRewardMenu = 107,
};

/// What must be played to unlock an item. The count lives in memory only.
struct RewardCondition {
    GameEngineItemDefinition* item = nullptr;
    RewardConditionType rewardConditionType = RewardConditionType::NoCondition;
    std::string unlockDescriptionText;
    int valueRequired = 0;
    int valueCurrent = 0;

    void Sync(int value) { valueCurrent = value; }
};

/// One owned instance of an item.
struct GameEngineItemInstance {
    GameEngineItemDefinition* itemDefinition = nullptr;
    std::string instanceId;
    int usageLeft = 0;
    std::optional<UtcTime> expiration;
    std::map<std::string, std::string> customData;
};

struct GameEngineItemAttribute {
    std::string name;
    float value = 0;
    /// Whether the shop draws a bar for it.
    bool display = false;

    /// Widens the registry's range for the item's category to include this value.
    void UpdateMinMax(const GameEngineItemDefinition& item) const;
};

/// Starts inverted, so that the first value sets both ends.
struct GameEngineItemAttributeMinMax {
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
};

/// Hides an item on the listed platforms outside the given versions, or wholly without any.
struct GameEnginePlatformFilterKey {
    /// Comma-separated.
    std::string platform;
    std::string minVersion;
    std::string maxVersion;

    void Fields(auto&& field) {
        field("platform", platform);
        field("minVersion", minVersion);
        field("maxVersion", maxVersion);
    }
};

struct GameEngineItemDefinitionContentTemplate {
    /// A currency code or an item id.
    std::string ID;
    std::uint32_t quantity = 0;
};

struct GameEngineItemDefinitionBundleContentTemplate {
    std::vector<GameEngineItemDefinitionContentTemplate> currencies;
    std::vector<GameEngineItemDefinitionContentTemplate> items;
};

}  // namespace dravelin
