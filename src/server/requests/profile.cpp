/*
 * Puts together what a player is told about itself or another, and takes its display name, avatar
 * and push token. InfoAbout fills the public part by the flags asked for, then adds the private
 * part when the player is the caller. The private part builds on the public one, so the order
 * matters. Logins answer with the same info.
 */
#include "protocol/shown_names.h"
#include "server/economy/wallet.h"
#include "server/functions/functions.h"
#include "server/requests/requests.h"

namespace dravelin::server {
namespace {

using E = BackendError;

constexpr int kMaxNameCharacters = 25;
constexpr std::size_t kMaxUrlBytes = 1024;
constexpr std::size_t kMaxPushTokenBytes = 4096;

void AddPrivateInfo(const Call& call, UserAccountInfo& info) {
    if (const auto credentials = call.storage.CredentialsOf(call.player)) {
        info.Username = credentials->username;
        info.PrivateInfo.Email = credentials->email;
    }
    // Linking replaces an earlier identity of this kind, so one is expected; of several, the last
    // would stay.
    for (const Identity& linked :
         call.storage.Identities(call.player, IdentityKind::SocialNetwork)) {
        info.FacebookInfo = {linked.subject, linked.fullName};
    }
    for (const Identity& linked :
         call.storage.Identities(call.player, IdentityKind::GameServices)) {
        info.GooglePlayGamesInfo = {linked.subject};
    }
}

// Serves for any player, so of the stored values it reads only Public ones. A part whose flag is
// not set stays unset, and AddOwnInfo goes by that.
PlayerInfo PublicInfo(const Call& call, const Player& player, const Arguments& flags) {
    PlayerInfo info;
    if (flags.Flag("GetUserAccountInfo")) {
        info.AccountInfo = {.BackendId = player.id,
                            .TitleInfo = {player.displayName, player.avatarUrl}};
    }
    if (flags.Flag("GetPlayerProfile")) info.PlayerProfile = ProfileOf(call, player);
    if (flags.Flag("GetPlayerStatistics"))
        info.PlayerStatistics = call.storage.Statistics(player.id);
    if (flags.Flag("GetTitleData")) info.TitleData = TitleDataAt(call.content, call.now);
    if (flags.Flag("GetUserData")) info.UserData = call.storage.Values(player.id, DataArea::Public);
    return info;
}

void AddOwnInfo(const Call& call, const Arguments& flags, PlayerInfo& info) {
    if (info.AccountInfo) AddPrivateInfo(call, *info.AccountInfo);
    // A key in both areas would keep its public value, since merge does not replace;
    // UpdatePlayerData leaves it in one.
    if (info.UserData) info.UserData->merge(call.storage.Values(call.player, DataArea::Private));
    if (flags.Flag("GetUserReadOnlyData")) {
        info.UserReadOnlyData = call.storage.Values(call.player, DataArea::ReadOnly);
    }
    if (flags.Flag("GetUserInventory"))
        info.UserInventory = call.storage.Items(call.player, call.now);
    if (flags.Flag("GetUserVirtualCurrency")) {
        const Wallet wallet(call);
        info.UserVirtualCurrency = wallet.All();
        info.UserVirtualCurrencyRechargeTimes = wallet.Recharges();
    }
}

}  // namespace

// An id in lower case is found too. LogInWith passes an empty one for an identity that nobody has
// linked, and counts on the refusal here.
Player RequirePlayer(const Call& call, std::string_view id) {
    const auto player = call.storage.FindPlayer(Raised(std::string(id)));
    Require(player.has_value(), E::kAccountNotFound, "User not found");
    return *player;
}

PublicProfile ProfileOf(const Call& call, const Player& player) {
    const auto location = call.storage.Value(player.id, DataArea::Public, "Location").value_or("");
    return {player.id,
            player.displayName,
            player.avatarUrl,
            location.size() == 2 && IsPlain(location) ? Raised(location) : "",
            {{"XP", call.storage.Statistic(player.id, "XP")}}};
}

PlayerInfo InfoAbout(const Call& call, const Player& player, const Arguments& flags) {
    PlayerInfo info = PublicInfo(call, player, flags);
    // LogIn has to set call.player before it calls this, or its answer would lack the player's own
    // part.
    if (player.id == call.player) AddOwnInfo(call, flags, info);
    return info;
}

std::string CleanDisplayName(std::string_view name) {
    return CleanShownName(name, kMaxNameCharacters);
}

Reply handle::GetPlayerInfo(Call& call, const Arguments& arguments) {
    const std::string id = arguments.TextOrEmpty("BackendId");
    return Reply::With(InfoAbout(call, RequirePlayer(call, id.empty() ? call.player : id),
                                 arguments.Object("InfoRequestParameters")));
}

Reply handle::SetDisplayName(Call& call, const Arguments& arguments) {
    const std::string name = arguments.Text("DisplayName");
    // A name that cleaning would change is refused, not changed silently, so that what is stored
    // is what was asked for.
    Require(!name.empty() && name == CleanDisplayName(name), E::kInvalidRequest,
            "This name cannot be used");
    call.storage.SetDisplayName(call.player, name);
    return Reply::Done();
}

Reply handle::SetAvatarUrl(Call& call, const Arguments& arguments) {
    const std::string url = arguments.Text("ImageUrl", kMaxUrlBytes);
    // Only the start is looked at, and a scheme in capitals is refused.
    Require(url.starts_with("https://") || url.starts_with("http://"), E::kInvalidRequest,
            "ImageUrl must be an http or https address");
    call.storage.SetAvatarUrl(call.player, url);
    return Reply::Done();
}

Reply handle::RegisterPushToken(Call& call, const Arguments& arguments) {
    call.SetNote("PushToken", arguments.Text("DeviceToken", kMaxPushTokenBytes));
    return Reply::Done();
}

}  // namespace dravelin::server
