#include "server/economy/stakes.h"

#include <fmt/format.h>

#include "server/economy/wallet.h"

namespace dravelin::server {

void ReturnStakesOfCutOffBattles(const Call& call) {
    for (BattleSeat seat : call.storage.SeatsOfCutOffBattles()) {
        const Call owner{call.options, call.content, call.storage, call.throttle,
                         call.http,    call.now,     seat.player};
        Wallet(owner).Credit(kCoins, seat.stake);
        // The pot gives nothing more to either side.
        seat.paidOut = seat.stake;
        seat.settled = true;
        call.storage.SetBattleSeat(seat);
        call.Log(
            fmt::format("Battle {}: the server stopped during it, so {} has the stake of {} back",
                        seat.battle, seat.player, seat.stake));
    }
}

}  // namespace dravelin::server
