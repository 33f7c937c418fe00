#pragma once

#include <string>

#include "platform/services/realtime/realtime_client.h"

namespace dravelin {

/// Hears every report of a realtime client and does nothing with it, so that a test's listener
/// overrides only the reports it cares about.
class QuietRealtimeListener : public RealtimeClient::Listener {
public:
    void OnConnectedToRealtime() override {}
    void OnConnectedToMaster() override {}
    void OnFailedToConnectToRealtime(DisconnectCause) override {}
    void OnConnectionFail(DisconnectCause) override {}
    void OnDisconnectedFromRealtime() override {}
    void OnJoinedLobby() override {}
    void OnLobbyStatisticsUpdate() override {}
    void OnCreateRoomFailed(int, const std::string&) override {}
    void OnRealtimeRandomJoinFailed(int, const std::string&) override {}
    void OnRealtimeJoinRoomFailed(int, const std::string&) override {}
    void OnJoinedRoom() override {}
    void OnLeftRoom() override {}
    void OnRealtimePlayerConnected(const RealtimeParticipant&) override {}
    void OnRealtimePlayerDisconnected(const RealtimeParticipant&) override {}
    void OnMasterClientSwitched(int) override {}
    void OnPlayerPropertiesChanged(const RealtimeParticipant&) override {}
    void OnRoomPropertiesChanged() override {}
    void OnRpc(int, const std::string&, int, const Json&) override {}

protected:
    ~QuietRealtimeListener() = default;
};

}  // namespace dravelin
