#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/wire_types.h"
#include "server/net/greeted_session.h"
#include "server/relay/turn_changes.h"

namespace dravelin::server {

/// One of the two players of a battle, with the stake that they published as `Bet`.
struct BattleSeatClaim {
    std::string player;
    int stake = 0;
};

/// What the server knows of a player, which the others see in place of what the player publishes.
struct RelayPlayerCard {
    /// Empty when the account has none: the player is then shown as the game shows such an
    /// account, by its id.
    std::string displayName;
    int rank = 0;
};

/// What the relay tells the rest of the server, from the network's threads, under its lock.
struct RelayHooks {
    CheckTicket checkTicket;
    /// A room of two has filled: its players now meet in the battle of that id.
    std::function<void(const std::string& battle, const std::vector<BattleSeatClaim>& seats)>
        paired;
    /// A player of that battle left its room while the other was still in it, or quit while in
    /// it; `dropped` when it was their connection that was lost, `whateverItReported` when the
    /// leave gives up though they reported: their own match was not over, or it was but the
    /// other's time to finish after it was not. Told so too of a side whose own match was over and
    /// that held the other's up for as long as a game waits: that stall gives up as such a leave
    /// does.
    std::function<void(const std::string& battle, const std::string& player, bool dropped,
                       bool whateverItReported)>
        left;
    /// A player of that battle told the other, as its own match ended, how many goals it scored.
    std::function<void(const std::string& battle, const std::string& player, int goals)> finished;
    /// Looks the player up, and later hands their card to `then`, from any thread.
    std::function<void(const std::string& player, std::function<void(RelayPlayerCard)> then)>
        describe;
    /// The other side's turn changes since that player's final score have taken what `taken`
    /// says, which lengthens the other's time to finish: told as each starts and ends.
    std::function<void(const std::string& battle, const std::string& player,
                       const TurnChangesTaken& taken)>
        turnChanges;
    /// A line for the server's log: why the relay took a battle's call for nothing.
    std::function<void(const std::string& line)> log;
    /// The server's clock, by which a side's own end grows old.
    std::function<UtcTime()> now;
    /// The seconds of a battle's clocks in one second of `now`: 1 but for games that play faster
    /// than real time.
    double clockRate = 1;
};

/// The realtime service of `GET /realtime`: lobbies by version, rooms, their players and
/// properties, the master client and calls between players, as docs/protocol.md describes.
/// Its sessions may run on any of the network's threads; it must outlive them.
class Relay {
public:
    explicit Relay(RelayHooks hooks);
    ~Relay();

    std::shared_ptr<SocketSession> Open(SocketPeer& peer);

private:
    struct State;
    class Member;
    std::unique_ptr<State> state_;
};

}  // namespace dravelin::server
