#pragma once

#include <functional>
#include <string>

#include "server/content/content.h"
#include "server/core/arguments.h"
#include "server/core/record_json.h"
#include "server/core/refusal.h"
#include "server/core/throttle.h"
#include "server/net/http_message.h"
#include "server/server_options.h"
#include "server/storage/storage.h"

namespace dravelin::server {

/// All that one step of a request works with. It lasts for that step, which is one transaction.
struct Call {
    const ServerOptions& options;
    const Content& content;
    Storage& storage;
    Throttle& throttle;
    const HttpRequest& http;
    UtcTime now;
    /// Whose ticket the request carries.
    PlayerId player;
    /// How `player` proved who they are in this step, if it did: by which the block of the
    /// address earns its standing at the turns (see `Standing`).
    enum class Proof { None, Ticket, Password };
    Proof proof = Proof::None;

    /// A record that the server keeps about the player, and never shows.
    template <class T>
    std::optional<T> Note(const std::string& name) const {
        const auto text = storage.Value(player, DataArea::Notes, name);
        return text ? std::optional(Read<T>(Json::parse(*text))) : std::nullopt;
    }
    void SetNote(const std::string& name, const auto& record) const {
        storage.SetValue(player, DataArea::Notes, name, Serialize(record));
    }
    void DropNote(const std::string& name) const {
        storage.RemoveValue(player, DataArea::Notes, name);
    }
    /// Tells the server's log, where there is one.
    void Log(const std::string& line) const {
        if (options.log) options.log(line);
    }
};

struct Reply;
using Step = std::function<Reply(Call&)>;

/// What a step comes to: the response, or slow work after which another step goes on.
struct Reply {
    /// Each has a thread, so that a silent mail server holds up no login.
    enum class Slow { Hashing, Outside };

    /// The empty JSON object.
    static Reply Done() { return {{"{}"}}; }
    static Reply With(const auto& record) { return {{Serialize(record)}}; }
    /// `work` runs outside any transaction, and may refuse. Neither it nor the step that it makes
    /// may refer to the `Call` or the arguments.
    static Reply Later(Slow kind, std::function<Step()> work) {
        return {.work = std::move(work), .kind = kind};
    }

    /// Answers at once, and then runs `next` as a request of its own, in a later transaction,
    /// whose answer goes to nobody but the server's error output when it fails. So what the
    /// answer does not tell also takes no time before it.
    static Reply Afterward(Reply reply, Step next) {
        reply.afterward = std::move(next);
        return reply;
    }

    /// Hashing for a name whose right password came of late, from an address that has not failed,
    /// on a thread kept for such logins, which take it by the turns of `lane` (as the name), so
    /// that a flood of wrong passwords for other names does not hold up an honest login.
    Reply& OfAProvenName(std::string lane) {
        provenName = std::move(lane);
        return *this;
    }

    HttpResponse response;
    std::function<Step()> work;
    Slow kind = Slow::Hashing;
    std::string provenName;
    Step afterward;
};

}  // namespace dravelin::server
