#pragma once

#include "server/core/call.h"

namespace dravelin::server {

/// A request's JSON, read before the request is handed over, so that the transactions' thread is
/// not held up by large bodies; or why it cannot be read.
struct ReadBody {
    std::shared_ptr<const Json> json;
    std::optional<Refusal> refusal;
};

/// Reads the body of what is a request by its path.
ReadBody ReadRequestBody(const HttpRequest& http);

/// Whether the request only reads, and so may run beside the transactions. One that cannot be read
/// does not.
bool ChangesNothing(const HttpRequest& http, const ReadBody& body);

/// Whether the request is answered only with a valid session ticket, which its first step checks.
bool NeedsTicket(const HttpRequest& http);

/// The first step of every request but those for files: finds its handler and checks its ticket.
Reply AnswerRequest(Call& call, const ReadBody& body);

/// Whose ticket this is. Refuses one that is unknown or expired, and a banned player.
PlayerId Authenticate(const Call& call, std::string_view ticket);
/// Whose live ticket it is, of an account that is not banned; none otherwise.
std::optional<PlayerId> HolderOfTicket(const Call& call, std::string_view ticket);
/// The ticket is gone for good: never made, ended by a new password or a newer login, or of a
/// banned account. Not so for one that only expired.
bool HasTicketEnded(const Call& call, std::string_view ticket);

/// Refuses the request when there is no such player.
Player RequirePlayer(const Call& call, std::string_view id);
PublicProfile ProfileOf(const Call& call, const Player& player);
/// What `flags` ask for, as far as the acting player may know it.
PlayerInfo InfoAbout(const Call& call, const Player& player, const Arguments& flags);

/// Fit to be shown to others; empty when nothing of it is.
std::string CleanDisplayName(std::string_view name);

/// Empty for a password that will do.
std::string ProblemWithPassword(const std::string& password);
/// Lets the name be tried again after too many failures.
void ForgiveFailedLogins(const Call& call, const std::string& username);
/// The password of the player's name came right from the caller's address, which now logs in ahead
/// of a flood, and so does any address that has not failed while the name is not under attack, and
/// while it is, any of a block where it has not failed.
void NoteRightPassword(const Call& call, const PlayerId& player, const std::string& username);

inline constexpr std::string_view kRecoveryPath = "/recover";
/// Shows the form behind the link of a recovery mail, and takes its answer.
Reply RecoveryPage(Call& call);

/// The handlers, under the names of their requests.
namespace handle {

using Handler = Reply(Call& call, const Arguments& arguments);

// logins.cpp
Handler LoginWithDevice, LoginWithPassword, LoginWithSocialNetwork, LoginWithGameServices;
Handler LinkDevice, UnlinkDevice, LinkSocialNetwork, LinkGameServices;
// credentials.cpp
Handler AddCredentials, SendRecoveryMail;
// profile.cpp
Handler GetPlayerInfo, SetDisplayName, SetAvatarUrl, RegisterPushToken;
// data.cpp
Handler GetTitleData, GetNews, GetPlayerData, GetReadOnlyData, UpdatePlayerData, WriteEvent;
// shop.cpp
Handler GetCatalog, GetStore, GetInventory, PurchaseItem, ConsumeItem;
// social.cpp
Handler GetFriends, AddFriend, RemoveFriend, GetLeaderboard;
// functions/functions.cpp
Handler CallFunction;

}  // namespace handle
}  // namespace dravelin::server
