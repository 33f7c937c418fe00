#include "protocol/requests.h"
#include "server/core/secrets.h"
#include "server/economy/wallet.h"
#include "server/functions/functions.h"
#include "server/net/peer_address.h"
#include "server/requests/requests.h"

namespace dravelin::server {
namespace {

using namespace std::chrono_literals;
using E = BackendError;

constexpr auto kSessionLife = 24h;
constexpr int kMaxSessions = 16;
constexpr std::size_t kMaxDevices = 50;
constexpr std::size_t kPlayerIdBytes = 5;
constexpr std::size_t kMaxTokenBytes = 4096;

// Only failures count, and only from where they came: a stranger cannot lock a player out. A name
// that fails from many addresses at once lets each of them try once more, but any address that
// has not failed yet still logs in with the right password.
constexpr AttemptLimit kFailuresForNameFromPeer{"password failures for a name from a peer", 5, 5min,
                                                true};
/// The same count as the one before, with less left while the name is under attack.
constexpr AttemptLimit kFailuresForAttackedNameFromPeer{kFailuresForNameFromPeer.name, 1, 5min,
                                                        true};
constexpr AttemptLimit kFailuresForName{"password failures for a name", 20, 5min, true};
constexpr AttemptLimit kFailuresOfPeer{"password failures of a peer", 30, 5min, true};
constexpr AttemptLimit kAccountsOfPeer{"accounts of a peer", 60, 1h};
/// Where a name's right password came from of late: logins from there have a hashing thread of
/// their own, which a flood from addresses that never knew it cannot fill. Each counts for a day
/// from the latest.
constexpr AttemptLimit kRightPasswordsForNameFromPeer{"right passwords for a name from a peer", 1,
                                                      24h};
/// A name whose right password came within so long from anywhere has that thread too, from an
/// address that has not failed, while the name is not under attack: so does a player whose provider
/// gives it a new address, or who comes back after a while away, while a flood that guesses at the
/// name cannot take its place there. The time is stored with the account, so that it holds once the
/// server has started again and forgotten the counts above; so does a session of the account that
/// has not expired, a login of any kind within a day. Longer than a day, since a player back from a
/// holiday or a break between seasons is still its name's owner; not for ever, since the name of an
/// account that nobody has used for months is more often a guesser's aim than its owner's. What a
/// guesser gains at such a name is turns, never more guesses than the failures below allow.
constexpr auto kNameProvenFor = std::chrono::days(90);
/// From other addresses, only those of a block where the name has not failed of late keep that
/// thread, and while the name is under attack, each block by turns of its own: so a flood that
/// guesses at the name from blocks of its own takes it once for each block, not once for each new
/// address until the name is under attack, and does not take it from a player whose provider gives
/// it a new address, unless the flood comes from that provider too.
constexpr AttemptLimit kFailuresForNameFromBlock{"password failures for a name from a block", 1,
                                                 5min, true};

struct Provider {
    IdentityProvider provider;
    IdentityKind kind;
    const char* tokenField;
};

constexpr Provider kSocialNetwork{IdentityProvider::SocialNetwork, IdentityKind::SocialNetwork,
                                  "AccessToken"};
constexpr Provider kGameServices{IdentityProvider::GameServices, IdentityKind::GameServices,
                                 "ServerAuthCode"};

Player RequireWelcome(const Call& call, std::string_view id) {
    Player player = RequirePlayer(call, id);
    Require(!player.banned, E::kAccountBanned, "This account is banned");
    return player;
}

Identity DeviceOf(const Arguments& arguments) {
    const std::string secret = arguments.Text("AndroidDeviceId");
    Require(secret.size() >= request::kMinDeviceIdLength, E::kInvalidRequest,
            "The device id is too short to be a secret");
    return {IdentityKind::Device, HashSecret(secret)};
}

std::string NameFromPeer(const std::string& username, const std::string& peer) {
    return Lowered(username) + " from " + peer;
}

std::string NameFromBlock(const std::string& username, const std::string& peer) {
    const std::string block = BlockOf(peer);
    return block.empty() ? "" : Lowered(username) + " in " + block;
}

bool IsUnderAttack(const Call& call, const std::string& username) {
    return call.throttle.Attempts(kFailuresForName, Lowered(username), call.now) >=
           kFailuresForName.attempts;
}

/// Where the name's right password came of late, a typo costs the player no more while the name
/// is under attack elsewhere than at any other time, so that a stranger who keeps it under attack
/// does not lock its owner out at home.
void RequireMayTryPassword(const Call& call, const std::string& username) {
    std::string fromPeer = NameFromPeer(username, call.http.peer);
    call.throttle.Check(kFailuresOfPeer, call.http.peer, call.now);
    call.throttle.Check(kFailuresForNameFromPeer, fromPeer, call.now);
    const bool isWhereItsPasswordCame =
        call.throttle.Attempts(kRightPasswordsForNameFromPeer, fromPeer, call.now) > 0;
    if (IsUnderAttack(call, username) && !isWhereItsPasswordCame) {
        call.throttle.Check(kFailuresForAttackedNameFromPeer, fromPeer, call.now);
    }
}

/// By whose turns the login takes the thread kept for names whose right passwords came of late:
/// those of the name at the address where its right password came; from a block where the name has
/// not failed of late, those of the name, or while the name is under attack those of the name in
/// the block; empty when it may not. Where the name's right password came, only its own failures
/// from there cost it that thread, so that a wrong password for another name from a shared address
/// takes nobody's; from anywhere else, any failure of the address does, so that a guesser does not
/// skip the flood by trying one name after another.
std::string ProvenLaneOf(const Call& call, const std::string& username, const Credentials& known) {
    const auto had = [&](const AttemptLimit& limit, const std::string& who) {
        return call.throttle.Attempts(limit, who, call.now) > 0;
    };
    std::string fromPeer = NameFromPeer(username, call.http.peer);
    if (had(kFailuresForNameFromPeer, fromPeer)) return "";
    if (had(kRightPasswordsForNameFromPeer, fromPeer)) return fromPeer;
    const bool isProven =
        (known.rightPasswordAt && *known.rightPasswordAt > call.now - kNameProvenFor) ||
        (!known.player.empty() &&
         call.storage.HasToken(known.player, TokenKind::Session, call.now));
    if (had(kFailuresOfPeer, call.http.peer) || !isProven) return "";
    std::string fromBlock = NameFromBlock(username, call.http.peer);
    if (!fromBlock.empty() && had(kFailuresForNameFromBlock, fromBlock)) return "";
    if (!IsUnderAttack(call, username)) return Lowered(username);
    return fromBlock;
}

[[noreturn]] void RefuseWrongPassword(const Call& call, const std::string& username) {
    call.throttle.Add(kFailuresOfPeer, call.http.peer, call.now);
    call.throttle.Add(kFailuresForNameFromPeer, NameFromPeer(username, call.http.peer), call.now);
    call.throttle.Add(kFailuresForName, Lowered(username), call.now);
    call.throttle.Add(kFailuresForNameFromBlock, NameFromBlock(username, call.http.peer), call.now);
    Refuse(E::kWrongCredentials, "Invalid username or password");
}

Json InfoFlagsOf(const Arguments& arguments) {
    return arguments.Object("InfoRequestParameters").All();
}

Reply LogIn(Call& call, const PlayerId& id, const Json& infoFlags, bool isNew = false) {
    const Player player = RequireWelcome(call, id);
    call.player = id;
    const std::string ticket = NewSecret();
    call.storage.RemoveTokens(id, TokenKind::Session, kMaxSessions - 1);
    call.storage.AddToken(id, TokenKind::Session, HashSecret(ticket), call.now + kSessionLife);
    return Reply::With(
        LoginAnswer{id, ticket, isNew, InfoAbout(call, player, Arguments(infoFlags))});
}

void CreateAccount(Call& call, const Identity& device) {
    call.throttle.Count(kAccountsOfPeer, call.http.peer, call.now);
    do {
        call.player = RandomHex(kPlayerIdBytes);
    } while (call.storage.FindPlayer(call.player));
    call.storage.AddPlayer(call.player, call.now);
    call.storage.Link(call.player, device);
    call.storage.SetValue(call.player, DataArea::ReadOnly, kFinishedEventsKey, "[]");
    const Wallet startsRecharging(call);
    GiveWelcomeItems(call);
}

void Link(const Call& call, const Identity& identity, bool force) {
    const auto owner = call.storage.OwnerOf(identity);
    Require(force || !owner || owner == call.player, E::kAlreadyTaken,
            "This is linked to another account");
    const auto linked = call.storage.Identities(call.player, identity.kind);
    if (identity.kind == IdentityKind::Device) {
        Require(owner == call.player || linked.size() < kMaxDevices, E::kTooLarge,
                "Too many devices are linked to this account");
    } else {
        for (const Identity& earlier : linked) call.storage.Unlink(call.player, earlier);
    }
    call.storage.Link(call.player, identity);
}

Reply WithVerified(const Call& call, const Provider& provider, const Arguments& arguments,
                   const std::function<Reply(Call&, const Identity&)>& then) {
    const auto& verify = call.options.verifyIdentity;
    Require(verify != nullptr, E::kWrongCredentials, "This server cannot verify such a login");
    const std::string token = arguments.Text(provider.tokenField, kMaxTokenBytes);
    return Reply::Later(Reply::Slow::Outside, [verify, provider, token, then]() -> Step {
        const auto person = verify(provider.provider, token);
        Require(person.has_value(), E::kWrongCredentials, "The login could not be verified");
        const Identity identity{provider.kind, person->id, person->fullName};
        return [then, identity](Call& next) { return then(next, identity); };
    });
}

Reply LogInWith(const Provider& provider, const Call& call, const Arguments& arguments) {
    return WithVerified(call, provider, arguments,
                        [flags = InfoFlagsOf(arguments)](Call& next, const Identity& identity) {
                            return LogIn(next, next.storage.OwnerOf(identity).value_or(""), flags);
                        });
}

Reply LinkWith(const Provider& provider, const Call& call, const Arguments& arguments) {
    return WithVerified(
        call, provider, arguments,
        [force = arguments.Flag("ForceLink")](Call& next, const Identity& identity) {
            Link(next, identity, force);
            return Reply::Done();
        });
}

}  // namespace

PlayerId Authenticate(const Call& call, std::string_view ticket) {
    const auto id = call.storage.OwnerOfToken(TokenKind::Session, HashSecret(ticket), call.now);
    Require(id.has_value(), E::kInvalidSessionTicket, "The session has expired");
    return RequireWelcome(call, *id).id;
}

std::optional<PlayerId> HolderOfTicket(const Call& call, std::string_view ticket) {
    const auto id = call.storage.OwnerOfToken(TokenKind::Session, HashSecret(ticket), call.now);
    if (!id) return std::nullopt;
    const auto player = call.storage.FindPlayer(*id);
    return player && !player->banned ? id : std::nullopt;
}

bool HasTicketEnded(const Call& call, std::string_view ticket) {
    // Tickets are kept past their expiry until newer logins or a new password take their place.
    constexpr UtcTime kEverKept{};
    const auto id = call.storage.OwnerOfToken(TokenKind::Session, HashSecret(ticket), kEverKept);
    if (!id) return true;
    const auto player = call.storage.FindPlayer(*id);
    return !player || player->banned;
}

void ForgiveFailedLogins(const Call& call, const std::string& username) {
    call.throttle.Forgive(kFailuresForName, Lowered(username));
    call.throttle.Forgive(kFailuresForNameFromPeer, NameFromPeer(username, call.http.peer));
}

void NoteRightPassword(const Call& call, const PlayerId& player, const std::string& username) {
    // For a day from now, not from the first of the day before.
    const std::string fromPeer = NameFromPeer(username, call.http.peer);
    call.throttle.Forgive(kRightPasswordsForNameFromPeer, fromPeer);
    call.throttle.Add(kRightPasswordsForNameFromPeer, fromPeer, call.now);
    call.storage.NoteRightPassword(player, call.now);
}

Reply handle::LoginWithDevice(Call& call, const Arguments& arguments) {
    const Identity device = DeviceOf(arguments);
    if (const auto owner = call.storage.OwnerOf(device)) {
        return LogIn(call, *owner, InfoFlagsOf(arguments));
    }
    Require(arguments.Flag("CreateAccount"), E::kAccountNotFound, "User not found");
    CreateAccount(call, device);
    return LogIn(call, call.player, InfoFlagsOf(arguments), /*isNew=*/true);
}

Reply handle::LoginWithPassword(Call& call, const Arguments& arguments) {
    const std::string username = arguments.Text("Username");
    const std::string password = arguments.Text("Password");
    const Json flags = InfoFlagsOf(arguments);
    RequireMayTryPassword(call, username);
    const auto known = call.storage.CredentialsByUsername(username).value_or(Credentials());

    // Counted only once the hash has said so, so that a login refused as busy counts nothing.
    Reply reply = Reply::Later(Reply::Slow::Hashing, [username, password, flags, known]() -> Step {
        const bool matches = PasswordMatches(password, known.passwordHash);
        return [username, matches, flags, known](Call& next) {
            // It may have been replaced meanwhile.
            const auto now = next.storage.CredentialsOf(known.player);
            if (!matches || !now || now->passwordHash != known.passwordHash) {
                RefuseWrongPassword(next, username);
            }
            next.throttle.Forgive(kFailuresForNameFromPeer, NameFromPeer(username, next.http.peer));
            NoteRightPassword(next, known.player, username);
            next.proof = Call::Proof::Password;
            return LogIn(next, known.player, flags);
        };
    });
    const std::string lane = ProvenLaneOf(call, username, known);
    return lane.empty() ? reply : reply.OfAProvenName(lane);
}

Reply handle::LoginWithSocialNetwork(Call& call, const Arguments& arguments) {
    return LogInWith(kSocialNetwork, call, arguments);
}

Reply handle::LoginWithGameServices(Call& call, const Arguments& arguments) {
    return LogInWith(kGameServices, call, arguments);
}

Reply handle::LinkSocialNetwork(Call& call, const Arguments& arguments) {
    return LinkWith(kSocialNetwork, call, arguments);
}

Reply handle::LinkGameServices(Call& call, const Arguments& arguments) {
    return LinkWith(kGameServices, call, arguments);
}

Reply handle::LinkDevice(Call& call, const Arguments& arguments) {
    Link(call, DeviceOf(arguments), arguments.Flag("ForceLink"));
    return Reply::Done();
}

Reply handle::UnlinkDevice(Call& call, const Arguments& arguments) {
    call.storage.Unlink(call.player, DeviceOf(arguments));
    return Reply::Done();
}

}  // namespace dravelin::server
