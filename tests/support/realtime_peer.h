#pragma once

#include <memory>
#include <string>

#include "online/network_manager.h"
#include "support/fake_realtime.h"
#include "support/game_driver.h"
#include "support/quiet_realtime_listener.h"

namespace dravelin {

/// The other device, driven by the test: a client of the fake service that connects as it is made
/// and reports to itself.
class FakeRealtimePeer : public QuietRealtimeListener {
public:
    explicit FakeRealtimePeer(FakeRealtimeService& service) : client(service.MakeClient()) {
        client->SetListener(this);
        client->Connect({"", "", "1.0.0"});
        client->Service();
    }

    std::unique_ptr<FakeRealtimeClient> client;
};

/// The peer hosts a room of two for rank 1, and the game's manager, already connected, looks for
/// ranks 0 to 1 and joins it.
inline void JoinPeersRoom(FakeRealtimePeer& peer, NetworkManager& manager, GameDriver& game) {
    RealtimeRoomOptions options;
    options.maxPlayers = 2;
    options.customRoomProperties = {{"C0", 1}};
    options.customRoomPropertiesForLobby = {"C0"};
    peer.client->CreateRoom("", options);
    peer.client->Service();
    manager.FindRoom(0, 1);
    game.RunFrames(2);
    peer.client->Service();
}

}  // namespace dravelin
