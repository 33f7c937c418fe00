#include "protocol/requests.h"
#include "server/core/secrets.h"
#include "server/economy/wallet.h"
#include "server/functions/functions.h"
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

constexpr AttemptLimit kPasswordsForName{"passwords for a name", 5, 5min};
constexpr AttemptLimit kPasswordsOfPeer{"passwords of a peer", 30, 5min};
constexpr AttemptLimit kAccountsOfPeer{"accounts of a peer", 60, 1h};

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

void ForgiveFailedLogins(const Call& call, const std::string& username) {
    call.throttle.Forgive(kPasswordsForName, Lowered(username));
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
    call.throttle.Count(kPasswordsOfPeer, call.http.peer, call.now);
    call.throttle.Count(kPasswordsForName, Lowered(username), call.now);
    const auto known = call.storage.CredentialsByUsername(username).value_or(Credentials());

    return Reply::Later(Reply::Slow::Hashing, [password, flags, known]() -> Step {
        constexpr std::string_view kWrong = "Invalid username or password";
        Require(PasswordMatches(password, known.passwordHash), E::kWrongCredentials, kWrong);
        return [flags, known, kWrong](Call& next) {
            // It may have been replaced meanwhile.
            Require(next.storage.CredentialsOf(known.player)->passwordHash == known.passwordHash,
                    E::kWrongCredentials, kWrong);
            ForgiveFailedLogins(next, known.username);
            return LogIn(next, known.player, flags);
        };
    });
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
