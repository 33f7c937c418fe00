#include "server/core/dispatcher.h"

#include <algorithm>

#include <fmt/core.h>

#include "server/core/thread_priority.h"
#include "server/economy/boards.h"
#include "server/economy/stakes.h"
#include "server/net/peer_address.h"

namespace dravelin::server {
namespace {

/// The steps of one transaction are answered once it is on disk. The longer it is, the fewer
/// writes to disk a flood of changes takes, but the longer the first of its steps waits. A write
/// takes 25 to 30 ms under a flood of new accounts, so a transaction runs for six times as long as
/// the last write took, which then takes about a seventh of the thread, but for 30 ms at least and
/// 60 ms at most. A write takes longer the more the transaction wrote: one of 120 ms of new
/// accounts from a thousand addresses took 80 ms, one of 60 ms about 40, so that a request that
/// comes as a transaction begins, as the next of a player's requests does, waits for about 100 ms
/// rather than 200, and a write of 75 ms, as one takes at times on a busy disk, still leaves an
/// answer within a quarter of a second.
constexpr TurnLimits kTransactions{
    .capacity = 1024,
    .batchTime = std::chrono::milliseconds(30),
    .batchJobsOfOwner = 2,
    // About what the quickest requests take of the thread, all told.
    .leastTurn = std::chrono::microseconds(100),
    .batchPerClosing = 6,
    .longestBatch = std::chrono::milliseconds(60),
};
/// The steps that change nothing take their turns in the same way, each answered at once.
constexpr TurnLimits kReads{
    .capacity = 1024,
    .batchTime = std::chrono::milliseconds(30),
    .batchJobsOfOwner = 2,
    .leastTurn = std::chrono::microseconds(100),
};
/// Each hash takes 16 MiB and a fifth of a second of one core. The blocks of addresses take turns
/// at them, and the addresses of a block, so that many may wait: a waiting hash holds only what the
/// login needs. They run at the least priority, on what the rest of the server leaves, so that a
/// flood of them slows neither the players' requests nor the hashes of proven names below.
constexpr int kMostHashingThreads = 2;
constexpr std::size_t kMaxWaitingHashes = 256;
constexpr int kMaxHashesOfPeer = 1;
/// `kGoodHashingThreads` more threads hash only for names whose right passwords came of late, by
/// turns of the names: two, so that two players who log in at once wait for no one's hash, nor one
/// of them for a hash of a flood that has accounts of its own.
constexpr std::size_t kMaxWaitingGoodHashes = 16;
/// Of one name's turns there, so that a flood that guesses at the name, before its failures have
/// come and the name counts as under attack, holds few of the places.
constexpr int kMaxGoodHashesOfLane = 2;
constexpr std::size_t kMaxWaitingOutside = 4;
/// A block stands at one more than the players who proved themselves from it of late: those who
/// gave their right password at a login within an hour count for the hashes, and those whose
/// valid tickets its requests carried within ten minutes count for the requests.
constexpr int kMostStanding = FairQueue<int>::kMostStanding;
static_assert(kMostStanding == TurnQueue<int>::kMostStanding);
constexpr std::chrono::seconds kRightPasswordsCountFor = std::chrono::hours(1);
constexpr std::chrono::seconds kTicketsCountFor = std::chrono::minutes(10);
constexpr int kMaxOutsideOfPeer = 2;

HttpResponse Busy() { return ErrorResponse({BackendError::kUnavailable, "The server is busy"}); }

HttpResponse ReportFailure(const std::exception& error) {
    fmt::print(stderr, "Server: {}\n", error.what());
    return ErrorResponse({BackendError::kUnavailable, "The server failed. Please try again later"});
}

/// The response to the error when `action` throws.
std::optional<HttpResponse> FailureOf(const auto& action) {
    try {
        action();
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return ErrorResponse(refusal.error);
    } catch (const std::exception& error) {
        return ReportFailure(error);
    }
}

}  // namespace

Dispatcher::Dispatcher(const ServerOptions& options, const Content& content)
    : options_(options),
      content_(content),
      storage_(options.dataFolder),
      rightPasswords_(kMostStanding, kRightPasswordsCountFor),
      tickets_(kMostStanding, kTicketsCountFor),
      // One of an address; the queue itself makes room once all wait.
      goodHashingShares_(2 * kMaxWaitingGoodHashes, kMaxHashesOfPeer),
      goodLaneShares_(2 * kMaxWaitingGoodHashes, kMaxGoodHashesOfLane),
      outsideShares_(kMaxWaitingOutside, kMaxOutsideOfPeer),
      reader_(options.dataFolder),
      transactions_(
          kTransactions, &Dispatcher::PeerOfJob, [this](auto& batch) { Transact(batch); }, {},
          BlockOf),
      reads_(
          kReads, &Dispatcher::PeerOfJob,
          [this](auto& batch) {
              while (Job* job = batch.Next()) Read(*job);
          },
          {}, BlockOf),
      outside_(kMaxWaitingOutside, [this](auto& jobs) { RunEachSlowWork(jobs); }),
      goodHashing_(
          kMaxWaitingGoodHashes, kMaxHashesOfPeer, kGoodHashingThreads,
          &Dispatcher::NameFromPeerOfJob, [this](Job& job) { RunSlowWork(job); }, NameOf),
      hashing_(
          kMaxWaitingHashes, kMaxHashesOfPeer, HashingThreads(), &Dispatcher::PeerOfJob,
          [this](Job& job) { RunSlowWork(job); }, BlockOf, LowerThisThreadsPriority) {
    reader_.RefuseChanges();
    // The embedded server mostly does not run when a board's time comes.
    storage_.Durably([&] { KeepBoards(true); });
}

// They hand jobs to each other, so all must have stopped before one is freed. So many hashes may
// wait that they would hold up the stop.
Dispatcher::~Dispatcher() {
    reads_.Finish();
    hashing_.Finish([](Job& job) { job.respond(Busy()); });
    goodHashing_.Finish([](Job& job) { job.respond(Busy()); });
    outside_.Finish();
    transactions_.Finish();
}

// No more hashes run at once than the process has cores, so that those of proven names find cores
// of their own rather than take turns at them with a flood's: with one hash more than the cores,
// even at the least priority, one of a proven name took half as long again.
int Dispatcher::HashingThreads() {
    return std::clamp(UsableCores() - kGoodHashingThreads, 1, kMostHashingThreads);
}

void Dispatcher::Submit(HttpRequest request, Step step, Respond respond, bool showsTicket) {
    Job job{std::move(request), std::move(step), std::move(respond), showsTicket};
    Enqueue(transactions_, job);
}

void Dispatcher::SubmitRead(HttpRequest request, Step step, Respond respond, bool showsTicket) {
    Job job{std::move(request), std::move(step), std::move(respond), showsTicket};
    Enqueue(reads_, job);
}

void Dispatcher::Enqueue(TurnQueue<Job>& queue, Job& job) {
    const int standing = job.showsTicket ? StandingOf(job, tickets_) : 1;
    if (queue.Offer(job, standing)) return;
    job.respond(Busy());
}

int Dispatcher::StandingOf(const Job& job, const Standing& proved) const {
    return proved.Of(BlockOf(job.request.peer), options_.clock());
}

void Dispatcher::Transact(TurnQueue<Job>::Batch& batch) {
    const auto failure = FailureOf([&] {
        storage_.Durably([&] {
            // With the first requests rather than on starting, so that the server has said where
            // it listens before it tells of the stakes.
            if (!cutOffStakesReturned_) ReturnCutOffStakes();
            KeepBoards(false);
            while (Job* job = batch.Next()) RunStep(*job, storage_, throttle_);
        });
    });
    // A transaction that did not begin fails the requests that wait, rather than none.
    if (failure && batch.Jobs().empty()) {
        while (batch.Next()) {
        }
    }
    for (Job& job : batch.Jobs()) {
        if (failure) job.reply = {*failure};
        Answer(job);
    }
}

void Dispatcher::Read(Job& job) {
    const UtcTime now = options_.clock();
    bool isResetDue = false;
    const auto failure = FailureOf([&] {
        reader_.Consistently([&] {
            isResetDue = std::ranges::any_of(reader_.Boards(), [now](const StoredBoard& board) {
                return board.nextReset && *board.nextReset <= now;
            });
            if (!isResetDue) RunStep(job, reader_, readerThrottle_);
        });
    });
    if (isResetDue && !failure) return Enqueue(transactions_, job);
    if (failure) job.reply = {*failure};
    Answer(job);
}

void Dispatcher::Answer(Job& job) {
    if (job.reply.work) return EnqueueSlow(job);
    job.respond(std::move(job.reply.response));
    if (job.reply.afterward) {
        RunAfterward(job.request, std::move(job.reply.afterward), job.showsTicket);
    }
}

void Dispatcher::EnqueueSlow(Job& job) {
    // The work and the step that it makes hold what they need, and a body may be large.
    job.request.body.clear();
    job.step = nullptr;
    const bool isHashing = job.reply.kind == Reply::Slow::Hashing;
    if (isHashing && !job.reply.provenName.empty()) {
        job.share = goodHashingShares_.Take(job.request.peer);
        job.laneShare = goodLaneShares_.Take(job.reply.provenName);
        job.nameFromPeer = job.reply.provenName + '\n' + job.request.peer;
        // What a full queue turns away, this job or another, waits with the others.
        if (job.share && job.laneShare && goodHashing_.Offer(job)) return;
        job.share.reset();
        job.laneShare.reset();
    }
    if (isHashing) {
        if (hashing_.Offer(job, StandingOf(job, rightPasswords_))) return;
    } else if ((job.share = outsideShares_.Take(job.request.peer))) {
        if (outside_.Offer(job)) return;
    }
    job.respond(Busy());
}

void Dispatcher::RunAfterward(const HttpRequest& request, Step step, bool showsTicket) {
    Job job{request, std::move(step),
            [](const HttpResponse& response) {
                if (response.status != 200) {
                    fmt::print(stderr, "Server: work after an answer failed: {}\n", response.body);
                }
            },
            showsTicket};
    Enqueue(transactions_, job);
}

void Dispatcher::RunStep(Job& job, Storage& storage, Throttle& throttle) {
    Call call{options_, content_, storage, throttle, job.request, options_.clock(), job.player};
    const auto failure =
        FailureOf([&] { storage.Atomically([&] { job.reply = job.step(call); }); });
    if (failure) job.reply = {*failure};
    job.player = call.player;
    if (call.proof != Call::Proof::None) {
        Standing& proved = call.proof == Call::Proof::Password ? rightPasswords_ : tickets_;
        proved.Note(BlockOf(job.request.peer), call.player, call.now);
    }
}

void Dispatcher::KeepBoards(bool starting) {
    const HttpRequest none;
    Call call{options_, content_, storage_, throttle_, none, options_.clock(), ""};
    // A board that cannot be reset must not keep everybody out.
    try {
        storage_.Atomically([&] {
            if (starting) PrepareBoards(call);
            CatchUpBoards(call);
        });
    } catch (const Refusal& refusal) {
        fmt::print(stderr, "Server: the boards were not reset: {}\n", refusal.error.ErrorMessage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Server: the boards were not reset: {}\n", error.what());
    }
}

void Dispatcher::ReturnCutOffStakes() {
    const HttpRequest none;
    Call call{options_, content_, storage_, throttle_, none, options_.clock(), ""};
    cutOffStakesReturned_ = true;
    // Stakes that cannot be given back must not keep everybody out.
    try {
        storage_.Atomically([&] { ReturnStakesOfCutOffBattles(call); });
    } catch (const std::exception& error) {
        fmt::print(stderr, "Server: the stakes of cut-off battles were not returned: {}\n",
                   error.what());
    }
}

void Dispatcher::RunEachSlowWork(std::vector<Job>& jobs) {
    for (Job& job : jobs) RunSlowWork(job);
}

void Dispatcher::RunSlowWork(Job& job) {
    const auto failure = FailureOf([&] { job.step = job.reply.work(); });
    job.share.reset();
    job.laneShare.reset();
    if (failure) {
        job.respond(*failure);
    } else {
        Enqueue(transactions_, job);
    }
}

}  // namespace dravelin::server
