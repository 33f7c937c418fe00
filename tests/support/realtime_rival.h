#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/realtime/websocket_realtime_client.h"
#include "support/game_driver.h"
#include "support/quiet_realtime_listener.h"
#include "support/wire_client.h"

namespace dravelin {

/// The other device: a bare client of the same server, with a login of its own.
class Rival : public QuietRealtimeListener {
public:
    std::unique_ptr<RealtimeClient> client = MakeWebSocketRealtimeClient();
    std::vector<std::string> heard;

    void OnConnectedToMaster() override { heard.push_back("Master"); }
    void OnFailedToConnectToRealtime(DisconnectCause cause) override {
        heard.push_back("Failed " + std::string(NameOf(cause)));
    }
    void OnCreateRoomFailed(int code, const std::string&) override {
        heard.push_back("CreateFailed " + std::to_string(code));
    }
    void OnJoinedRoom() override { heard.push_back("Room"); }
    void OnRealtimePlayerConnected(const RealtimeParticipant& participant) override {
        heard.push_back("Joined " + participant.name);
    }
    void OnRpc(int view, const std::string& method, int, const Json& args) override {
        heard.push_back(std::to_string(view) + " " + method + " " + args.dump());
    }

    /// Runs the game's frames until this client's last news is `line`, for at most 5 s.
    bool Heard(GameDriver& game, const std::string& line);

    /// Connects as `other` and hosts a room at the player's own rank with the given stake, as the
    /// rival's match-maker would. Says which step failed, or nothing.
    std::optional<std::string> HostARoomForThePlayer(GameDriver& game, const WireClient& other,
                                                     int bet);
};

/// Runs frames until `condition` holds, for at most `seconds` of real time: the server answers on
/// its own threads.
inline bool Within(GameDriver& game, const std::function<bool()>& condition, int seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        game.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace dravelin
