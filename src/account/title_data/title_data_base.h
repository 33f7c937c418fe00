/*
 * Defines the part of title data that the account needs whatever the game adds to it: network
 * settings, version demands, stores and event collections. PlayerAccountTitleData derives from it,
 * extending both OnTitleDataReceived and Fields. The network record has defaults throughout, so it
 * is usable before anything arrives.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/title_data/app_specific_data.h"
#include "economy/events/event_collection.h"
#include "online/connection_settings.h"

namespace dravelin {

using GameEnginePlayerAccountTitleDataNetworkRealtimeProtocol =
    GameEnginePlayerAccountAppSpecificData<ConnectionProtocol>;

/// Times are in seconds.
struct GameEnginePlayerAccountTitleDataNetwork {
    /// How long a login stays valid.
    int ReLoginTimeout = 14400;
    bool ShowPlayerCount = true;
    CloudRegionCode RealtimeCloudRegionCode = CloudRegionCode::none;
    float RealtimeBackgroundTimeout = 30;
    int LeaderboardMaxAge = 5;
    /// The period at which event collections are checked for expiry.
    int EventsUpdateRate = 10;
    int RealtimeMaxResendsBeforeDisconnect = 10;
    int RealtimeQuickResends = 3;
    // A list, not a single value: OnTitleDataReceived picks the protocol from it through GetValue.
    GameEnginePlayerAccountTitleDataNetworkRealtimeProtocol::List RealtimeProtocol;

    void Fields(auto&& field) {
        field("ReLoginTimeout", ReLoginTimeout);
        field("ShowPlayerCount", ShowPlayerCount);
        field("RealtimeCloudRegionCode", RealtimeCloudRegionCode);
        field("RealtimeBackgroundTimeout", RealtimeBackgroundTimeout);
        field("LeaderboardMaxAge", LeaderboardMaxAge);
        // Despite its name this is a period and not a frequency: 10 means a check every ten
        // seconds, and a larger number means fewer checks.
        field("EventsUpdateRate", EventsUpdateRate);
        field("RealtimeMaxResendsBeforeDisconnect", RealtimeMaxResendsBeforeDisconnect);
        field("RealtimeQuickResends", RealtimeQuickResends);
        field("RealtimeProtocol", RealtimeProtocol);
    }
};

struct GameEnginePlayerAccountTitleDataVersion {
    using Entry = GameEnginePlayerAccountAppSpecificData<std::string>;

    Entry::List MinimumRequiredGameVersion;
    Entry::List RecommendedGameVersion;

    void Fields(auto&& field) {
        field("MinimumRequiredGameVersion", MinimumRequiredGameVersion);
        field("RecommendedGameVersion", RecommendedGameVersion);
    }
};

/// The keys of title data that the account itself lives by.
struct GameEnginePlayerAccountTitleData {
    // Virtual so that a derived record can be destroyed through a pointer to this type.
    virtual ~GameEnginePlayerAccountTitleData() = default;

    GameEnginePlayerAccountTitleDataNetwork Network;
    std::optional<GameEnginePlayerAccountTitleDataVersion> Version;
    /// Store ids.
    std::vector<std::string> Stores;
    // While this is absent, the account starts neither the expiry timer nor a request for
    // collections.
    std::optional<std::vector<EventCollection>> EventCollections;

    /// Puts the network settings into effect.
    virtual void OnTitleDataReceived();

    // A template cannot be virtual, so a derived record has to call this one explicitly. Visiting
    // through a reference to the base reaches these four keys and no more.
    void Fields(auto&& field) {
        field("Network", Network);
        field("Version", Version);
        field("Stores", Stores);
        field("EventCollections", EventCollections);
    }
};

}  // namespace dravelin
