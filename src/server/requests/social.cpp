/*
 * Answers the requests for friends lists and leaderboards. A friend to add is named by id or by
 * e-mail address, and searches by address are counted against limits before they are made.
 * Profiles of listed players are built by ProfileOf.
 */
#include "server/economy/boards.h"
#include "server/requests/requests.h"

namespace dravelin::server {
namespace {

using namespace std::chrono_literals;
using E = BackendError;

constexpr std::size_t kMaxFriends = 200;
constexpr int kMaxRows = 100;
/// So that nobody tries a list of addresses to learn whose they are: a friend found tells that
/// the address is someone's, so the searches count by player and, since new players are cheap,
/// by where they come from too.
constexpr AttemptLimit kSearchesByAddress{"searches by address", 20, 1h};
constexpr AttemptLimit kSearchesByAddressOfPeer{"searches by address of a peer", 20, 1h};

// When both are sent, the address wins and the id is not read.
Player WantedFriend(const Call& call, const Arguments& arguments) {
    if (!arguments.Has("FriendEmail"))
        return RequirePlayer(call, arguments.Text("FriendBackendId"));
    // Counted before the lookup, so that a search that finds nobody counts as well.
    call.throttle.Count(kSearchesByAddressOfPeer, call.http.peer, call.now);
    call.throttle.Count(kSearchesByAddress, call.player, call.now);
    const auto account = call.storage.CredentialsByEmail(arguments.Text("FriendEmail"));
    // An address without an account goes on as an empty id, which leaves the refusal to
    // RequirePlayer, as for an unknown id.
    return RequirePlayer(call, account ? account->player : "");
}

}  // namespace

Reply handle::GetFriends(Call& call, const Arguments&) {
    FriendsAnswer answer;
    for (const PlayerId& id : call.storage.Friends(call.player)) {
        answer.Friends.push_back(
            {ProfileOf(call, RequirePlayer(call, id)),
             call.storage.Value(id, DataArea::Public, "FacebookID").value_or("")});
    }
    return Reply::With(answer);
}

Reply handle::AddFriend(Call& call, const Arguments& arguments) {
    const Player other = WantedFriend(call, arguments);
    // Compared after the lookup, so it also catches players who give their own address.
    Require(other.id != call.player, E::kNotAllowed, "You cannot add yourself");
    call.storage.AddFriend(call.player, other.id);
    // Measured with the new friend included: a list of 200 passes, one of 201 is refused. The
    // refusal follows the write, so it relies on a refused step's changes being undone.
    Require(call.storage.Friends(call.player).size() <= kMaxFriends, E::kTooLarge,
            "Your friends list is full");
    return Reply::Done();
}

Reply handle::RemoveFriend(Call& call, const Arguments& arguments) {
    call.storage.RemoveFriend(call.player,
                              RequirePlayer(call, arguments.Text("FriendBackendId")).id);
    return Reply::Done();
}

// The route table marks this as changing nothing, so it may run beside the transactions and must
// stay free of writes.
Reply handle::GetLeaderboard(Call& call, const Arguments& arguments) {
    LeaderboardAnswer answer;
    int position = 0;
    for (const auto& [id, value] : call.storage.Leaders(
             arguments.Text("StatisticName"), arguments.Integer("MaxResultsCount", 1, kMaxRows))) {
        // Positions start at 0 and follow the order of Leaders, ties included: values 50, 50 and
        // 30 get 0, 1 and 2.
        answer.Leaderboard.push_back({position++, value, ProfileOf(call, RequirePlayer(call, id))});
    }
    answer.NextReset = NextResetOf(call, arguments.Text("StatisticName"));
    return Reply::With(answer);
}

}  // namespace dravelin::server
