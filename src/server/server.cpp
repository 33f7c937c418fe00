#include "server/server.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

#include <fmt/format.h>

#include "protocol/errors.h"
#include "server/chat/chat.h"
#include "server/content/content.h"
#include "server/core/dispatcher.h"
#include "server/economy/stakes.h"
#include "server/net/http_server.h"
#include "server/net/static_files.h"
#include "server/relay/relay.h"
#include "server/requests/requests.h"
#include "server/router.h"

namespace dravelin::server {
namespace {

constexpr std::string_view kRealtimePath = "/realtime";
constexpr std::string_view kChatPath = "/chat";

}  // namespace

struct Server::Parts {
    explicit Parts(ServerOptions given)
        : options(std::move(given)),
          content(LoadContent(options.contentFolder)),
          relay(
              {.checkTicket = CheckTicketer(),
               .paired = [this](const auto& battle, const auto& seats) { Pair(battle, seats); },
               .left =
                   [this](const auto& battle, const auto& player, bool dropped,
                          bool whateverItReported) {
                       NoteLeave(battle, player, dropped, whateverItReported);
                   },
               .finished = [this](const auto& battle, const auto& player,
                                  int goals) { NoteFinalScore(battle, player, goals); },
               .describe = [this](const auto& player,
                                  auto then) { Describe(player, std::move(then)); },
               .turnChanges = [this](const auto& battle, const auto& player,
                                     const auto& taken) { NoteTurnChanges(battle, player, taken); },
               .log =
                   [this](const std::string& line) {
                       Record([line](Call& call) { call.Log(line); });
                   },
               .now = [this] { return options.clock(); },
               .clockRate = options.battleClockRate}),
          chat(CheckTicketer(), FriendsFinder()),
          hostedFiles(options.contentFolder),
          http(options.listen),
          dispatcher(options, content),
          sweeper([this](const std::stop_token& stop) { SweepBattles(stop); }) {
        if (options.mail.publicUrl.empty()) options.mail.publicUrl = http.Url();
        http.Start(
            [this](HttpRequest request, Respond respond) {
                router.Route(std::move(request), std::move(respond));
            },
            [this](const std::string& path) { return SocketService(path); });
    }
    // The network falls silent first but is freed last, since pending answers refer to it.
    ~Parts() { http.Stop(); }

    HttpServer::SessionMaker SocketService(const std::string& path) {
        if (path == kRealtimePath) return [this](SocketPeer& peer) { return relay.Open(peer); };
        if (path == kChatPath) return [this](SocketPeer& peer) { return chat.Open(peer); };
        return nullptr;
    }

    /// The same check as a request's, in its turn among the requests, so the network never waits
    /// for the storage.
    CheckTicket CheckTicketer() {
        return [this](std::string ticket, std::string peer, std::function<void(TicketOwner)> then) {
            const auto step = [ticket = std::move(ticket)](Call& call) {
                const auto holder = HolderOfTicket(call, ticket);
                return Reply{{(holder ? Json{{"Player", *holder}}
                                      : Json{{"Ended", HasTicketEnded(call, ticket)}})
                                  .dump()}};
            };
            // Among the client's own requests, so that a storm of reconnects takes its turns.
            HttpRequest request;
            request.peer = std::move(peer);
            const auto answer = [this, then = std::move(then)](const HttpResponse& response) {
                TicketOwner owner;
                if (response.status == 200) {
                    const Json found = Json::parse(response.body);
                    if (found.contains("Player")) owner.player = found["Player"].get<std::string>();
                    owner.ended = found.value("Ended", false);
                }
                http.Post([then, owner = std::move(owner)] { then(owner); });
            };
            dispatcher.Submit(std::move(request), step, answer, true);
        };
    }

    /// A realtime player's display name and rank, as the others are to see them.
    void Describe(const std::string& player, std::function<void(RelayPlayerCard)> then) {
        const auto step = [player](Call& call) {
            const auto found = call.storage.FindPlayer(player);
            const Json card{
                {"DisplayName", found ? found->displayName : ""},
                {"Rank", call.content.rules.RankFor(call.storage.Statistic(player, "XP"))}};
            return Reply{{card.dump()}};
        };
        dispatcher.Submit({}, step, [this, then = std::move(then)](const HttpResponse& response) {
            if (response.status != 200) return;
            const Json card = Json::parse(response.body);
            http.Post([then, card = RelayPlayerCard{card["DisplayName"].get<std::string>(),
                                                    card["Rank"].get<int>()}] { then(card); });
        });
    }

    /// The players in a player's friends list who have them in theirs too, in its turn among the
    /// requests like a ticket's check.
    FindFriends FriendsFinder() {
        return [this](std::string player,
                      std::function<void(std::optional<std::set<std::string>>)> then) {
            const auto step = [player = std::move(player)](Call& call) {
                return Reply{{Json(call.storage.MutualFriends(player)).dump()}};
            };
            dispatcher.Submit(
                {}, step, [this, then = std::move(then)](const HttpResponse& response) {
                    std::optional<std::set<std::string>> friends;
                    if (response.status == 200) {
                        friends = Json::parse(response.body).get<std::set<std::string>>();
                    }
                    http.Post([then, friends = std::move(friends)] { then(friends); });
                });
        };
    }

    /// The pairing lands before either player's `StartMatch`, which comes after the join.
    void Pair(const std::string& battle, const std::vector<BattleSeatClaim>& seats) {
        Record([battle, seats](Call& call) {
            std::string players;
            for (const auto& seat : seats) {
                call.storage.AddBattleSeat(
                    {.battle = battle, .player = seat.player, .stake = seat.stake}, call.now);
                players += fmt::format("{}{} (stake {})", players.empty() ? "" : " and ",
                                       seat.player, seat.stake);
            }
            call.Log(fmt::format("Battle {}: {} meet", battle, players));
        });
    }

    /// In its turn among the requests, so that it counts only against a report that comes later.
    /// The time is the relay's, as it saw the leave.
    void NoteLeave(const std::string& battle, const std::string& player, bool dropped,
                   bool whateverItReported) {
        Record([battle, player, dropped, whateverItReported, at = options.clock()](Call& call) {
            const bool gaveUp =
                call.storage.MarkLeft(battle, player, dropped, whateverItReported, at);
            call.Log(fmt::format(
                "Battle {}: {} {} {}", battle, player, dropped ? "dropped out" : "left",
                gaveUp ? "before the end" : "after its report, which gives nothing up"));
            // One who left has lost at once; one who dropped out, once either side reports.
            TrySettleBattle(call, battle);
        });
    }

    /// Both games see the scores that each tells the other, so a report that says otherwise
    /// does not count. The time is the relay's, as it passed the score on: the other side's time
    /// to finish runs from then, however long the record waits for its turn.
    void NoteFinalScore(const std::string& battle, const std::string& player, int goals) {
        Record([battle, player, goals, at = options.clock()](Call& call) {
            call.storage.NoteFinalScore(battle, player, goals, at);
        });
    }

    /// The time of the other side's match after this one's own end grows by what its turn
    /// changes take.
    void NoteTurnChanges(const std::string& battle, const std::string& player,
                         const TurnChangesTaken& taken) {
        Record([battle, player, taken](Call& call) {
            call.storage.NoteTurnChanges(battle, player, taken.done, taken.since);
        });
    }

    /// A battle whose other side never reports is settled without it, in time for the next
    /// balance that its players ask for.
    void SweepBattles(const std::stop_token& stop) {
        constexpr auto kEvery = std::chrono::seconds(5);
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, stop, kEvery, [&stop] { return stop.stop_requested(); })) {
            Record([](Call& call) { SettleOverdueBattles(call); });
        }
    }

    void Record(std::function<void(Call&)> change) {
        dispatcher.Submit(
            {},
            [change = std::move(change)](Call& call) {
                change(call);
                return Reply::Done();
            },
            [](const HttpResponse&) {});
    }

    ServerOptions options;
    Content content;
    // The services outlive the network's connections, whose sessions refer to them.
    Relay relay;
    Chat chat;
    HostedFiles hostedFiles;
    HttpServer http;
    Dispatcher dispatcher;
    // These stop first, since they hand work to the dispatcher.
    Router router{hostedFiles, dispatcher};
    std::jthread sweeper;
};

Server::Server(ServerOptions options) : parts_(std::make_unique<Parts>(std::move(options))) {}

Server::~Server() = default;

const std::string& Server::Url() const { return parts_->http.Url(); }

}  // namespace dravelin::server
