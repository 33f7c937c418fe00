/*
 * Gives an account its username and password, mails links to players who forgot theirs, and serves
 * the web page behind such a link. Hashing and mailing are slow, so they run in a step that gets
 * no Call and works on copies; the step that it returns gets a fresh Call. What was read from
 * storage before such a wait is checked again after it, since other calls may have changed it. Of
 * a link's token only the hash is stored.
 */
#include <fmt/core.h>

#include "server/core/secrets.h"
#include "server/net/mail.h"
#include "server/requests/requests.h"

namespace dravelin::server {
namespace {

using namespace std::chrono_literals;
using E = BackendError;

// RecoveryMail promises an hour in its text, so the two must change together.
constexpr auto kRecoveryLinkLife = 1h;
constexpr AttemptLimit kMailsForAddress{"mails for an address", 3, 1h};
constexpr AttemptLimit kMailsOfPeer{"mails of a peer", 10, 1h};
constexpr AttemptLimit kRegistrationsOfPeer{"registrations of a peer", 20, 1h};
constexpr AttemptLimit kResetsForPlayer{"resets for a player", 5, 1h};

// A format string: the first placeholder takes the text, the second the form or nothing. A literal
// brace would have to be doubled.
constexpr std::string_view kPage = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<meta name="referrer" content="no-referrer"><title>Dravelin Football</title>
<body style="font: 1.1em sans-serif; max-width: 26em; margin: 4em auto; padding: 0 1em">
<h1>Dravelin Football</h1><p>{}</p>{}</body></html>)";

constexpr std::string_view kForm = R"(<form method="post">
<input type="hidden" name="token" value="{}">
<label>New password <input type="password" name="password" autocomplete="new-password" autofocus></label>
<button>Save</button></form>)";

bool IsMailAddress(const std::string& text) {
    const std::size_t at = text.find('@');
    return IsPlain(text, "@._+-") && std::ranges::count(text, '@') == 1 && at > 0 &&
           text.find('.', at + 2) != text.npos && !text.ends_with('.');
}

// Gathers the problems of all three fields before it throws, so that one answer names them all,
// each under its field.
void RequireWellFormed(const Credentials& wanted, const std::string& password) {
    BackendError error{E::kInvalidRequest, "Invalid input"};
    const auto note = [&](const char* field, std::string problem) {
        if (!problem.empty()) error.ErrorDetails.push_back({field, {std::move(problem)}});
    };
    const std::string& name = wanted.username;
    if (name.size() < 3 || name.size() > 20 || !IsPlain(name, "_.-")) {
        note("Username", "The username needs 3 to 20 letters or digits");
    }
    note("Password", ProblemWithPassword(password));
    if (!IsMailAddress(wanted.email)) note("Email", "The e-mail address is not valid");
    if (!error.ErrorDetails.empty()) throw Refusal{error};
}

// Runs before the hashing, to spare that work for a name already taken, and again after it, when
// it decides.
void RequireFree(const Call& call, const Credentials& wanted) {
    Require(!call.storage.CredentialsOf(call.player), E::kNotAllowed,
            "This account already has a username");
    Require(!call.storage.CredentialsByUsername(wanted.username), E::kAlreadyTaken,
            "Username not available");
    Require(!call.storage.CredentialsByEmail(wanted.email), E::kAlreadyTaken,
            "E-mail address not available");
}

Mail RecoveryMail(const Credentials& account, std::string publicUrl, const std::string& token) {
    if (publicUrl.ends_with('/')) publicUrl.pop_back();
    return {account.email, "Your Dravelin Football password",
            fmt::format("Hello {},\r\n\r\nopen this link within an hour to set a new password:"
                        "\r\n\r\n{}{}?token={}\r\n\r\nIf you did not ask for it, ignore this mail."
                        "\r\n",
                        account.username, publicUrl, kRecoveryPath, token)};
}

/// `token` is that of a valid link, or empty for a page without the form.
Reply Page(int status, std::string_view text, std::string_view token = {}) {
    const std::string form = token.empty() ? "" : fmt::format(kForm, token);
    return {{fmt::format(kPage, text, form), "text/html; charset=utf-8", status}};
}

Reply DeadLinkPage() { return Page(404, "This link has expired or was used already."); }

std::optional<PlayerId> OwnerOfLink(const Call& call, const std::string& token) {
    return call.storage.OwnerOfToken(TokenKind::Recovery, HashSecret(token), call.now);
}

// Whoever knew the old password is locked out, with the devices that they linked.
void ReplacePassword(const Call& call, const PlayerId& player, const std::string& hash) {
    // value() throws when the player has no credentials; SendRecoveryMail makes links only for
    // players who have them.
    Credentials credentials = call.storage.CredentialsOf(player).value();
    credentials.passwordHash = hash;
    call.storage.SetCredentials(credentials);
    // This ends the link just used and any other still open, so that a second use finds no owner.
    call.storage.RemoveTokens(player, TokenKind::Recovery);
    call.storage.RemoveTokens(player, TokenKind::Session);
    // A linked device logs in without a password. Identities of other kinds stay linked.
    for (const Identity& device : call.storage.Identities(player, IdentityKind::Device)) {
        call.storage.Unlink(player, device);
    }
    ForgiveFailedLogins(call, credentials.username);
}

}  // namespace

std::string ProblemWithPassword(const std::string& password) {
    const bool fits = password.size() >= 6 && password.size() <= 100;
    return fits ? "" : "The password needs 6 to 100 characters";
}

Reply handle::AddCredentials(Call& call, const Arguments& arguments) {
    Credentials wanted{call.player, arguments.Text("Username"), arguments.Text("Email")};
    const std::string password = arguments.Text("Password");
    RequireWellFormed(wanted, password);
    // After the checks of form, so that a mistyped field costs no attempt, and before RequireFree,
    // so that asking which names are taken does.
    call.throttle.Count(kRegistrationsOfPeer, call.http.peer, call.now);
    RequireFree(call, wanted);
    return Reply::Later(Reply::Slow::Hashing, [wanted, password]() mutable -> Step {
        wanted.passwordHash = HashPassword(password);
        return [wanted](Call& next) {
            // Two calls may have asked for the same name while both were hashing: the first to get
            // here has it, the second is refused.
            RequireFree(next, wanted);
            next.storage.SetCredentials(wanted);
            NoteRightPassword(next, wanted.player, wanted.username);
            return Reply::Done();
        };
    });
}

Reply handle::SendRecoveryMail(Call& call, const Arguments& arguments) {
    const MailOptions& options = call.options.mail;
    Require(!options.smtpUrl.empty(), E::kUnavailable, "This server cannot send mail");
    const std::string address = arguments.Text("Email");
    Require(IsMailAddress(address), E::kInvalidRequest, "The e-mail address is not valid");
    // Both counts come before the lookup, so that an unknown address is limited just like a known
    // one. Spellings that differ only in case share one count.
    call.throttle.Count(kMailsOfPeer, call.http.peer, call.now);
    call.throttle.Count(kMailsForAddress, Lowered(address), call.now);
    const auto account = call.storage.CredentialsByEmail(address);
    if (!account) return Reply::Done();

    // The link is made and mailed after the answer, so that it comes as soon as for an address
    // that nobody has, also when the mail server is slow or down.
    return Reply::Afterward(Reply::Done(), [player = account->player](Call& next) {
        // Read again, since this runs after the answer: the mail goes to the address that the
        // account has now.
        const auto credentials = next.storage.CredentialsOf(player);
        if (!credentials) return Reply::Done();
        const std::string token = NewSecret();
        next.storage.RemoveTokens(player, TokenKind::Recovery, kMailsForAddress.attempts);
        next.storage.AddToken(player, TokenKind::Recovery, HashSecret(token),
                              next.now + kRecoveryLinkLife);
        const MailOptions& options = next.options.mail;
        const Mail mail = RecoveryMail(*credentials, options.publicUrl, token);
        return Reply::Later(Reply::Slow::Outside, [options, mail, now = next.now]() -> Step {
            SendMail(options, mail, now);
            return [](Call&) { return Reply::Done(); };
        });
    });
}

Reply RecoveryPage(Call& call) {
    const HttpRequest& http = call.http;
    const std::string token = FormValue(http.isPost ? http.body : http.query, "token");
    const auto owner = OwnerOfLink(call, token);
    if (!owner) return DeadLinkPage();
    if (!http.isPost) return Page(200, "Choose a new password.", token);

    const std::string password = FormValue(http.body, "password");
    if (const auto problem = ProblemWithPassword(password); !problem.empty()) {
        return Page(400, problem, token);
    }
    call.throttle.Count(kResetsForPlayer, *owner, call.now);
    return Reply::Later(Reply::Slow::Hashing, [token, password]() -> Step {
        // The capture hashes while the slow step runs, not when the returned step is called with
        // the storage at hand.
        return [token, hash = HashPassword(password)](Call& next) {
            // Of two posts with the same link, both may pass the first lookup; the one that comes
            // here second finds the token removed and changes nothing.
            const auto player = OwnerOfLink(next, token);
            if (!player) return DeadLinkPage();
            ReplacePassword(next, *player, hash);
            return Page(200, "Your password is changed. Log in with it on each of your devices.");
        };
    });
}

}  // namespace dravelin::server
