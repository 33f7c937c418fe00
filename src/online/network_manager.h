#pragma once

#include <memory>

#include "framework/core/singleton.h"
#include "online/network_player.h"

namespace dravelin {

/// The connection to the realtime service. It is never made, so there is no opponent.
class NetworkManager : public GameEngineSingleton<NetworkManager> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineNetworkManager"};

    std::shared_ptr<NetworkPlayer> localPlayer = std::make_shared<NetworkPlayer>();
    std::shared_ptr<NetworkPlayer> opponentPlayer = std::make_shared<NetworkPlayer>();

    void Disconnect() {}
    void ResumeMessageQueue() {}
};

}  // namespace dravelin
