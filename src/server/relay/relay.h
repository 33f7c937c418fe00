#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/wire_types.h"
#include "server/net/greeted_session.h"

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
    /// A player of that battle left its room while the other was still in it; `dropped` when it
    /// was their connection that was lost.
    std::function<void(const std::string& battle, const std::string& player, bool dropped)> left;
    /// A player of that battle told the other, as its own match ended, how many goals it scored.
    std::function<void(const std::string& battle, const std::string& player, int goals)> finished;
    /// Looks the player up, and later hands their card to `then`, from any thread.
    std::function<void(const std::string& player, std::function<void(RelayPlayerCard)> then)>
        describe;
    /// The server's clock, by which a side's own end grows old.
    std::function<UtcTime()> now;
};

/// How long after a side's own final score its leave still gives up, and the other's final score
/// after that leave still counts. The game takes the other side's time, with its stoppages, to be
/// over within 180 s of its own end, so that an honest last play of that length is never lost.
/// The game waits those 180 s for the other's score, then reports, and leaves only once its
/// report is answered: a game that waited it out has left after the grace, and its leave is the
/// normal end. Nor does a battle's time-out take the other side for one that withholds its final
/// score before the grace has passed.
inline constexpr auto kOwnEndGrace = std::chrono::seconds(180);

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
