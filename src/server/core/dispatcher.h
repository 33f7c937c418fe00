#pragma once

#include "server/core/call.h"
#include "server/core/fair_queue.h"
#include "server/core/shares.h"
#include "server/core/standing.h"
#include "server/core/turn_queue.h"
#include "server/core/work_queue.h"

namespace dravelin::server {

/// Runs the steps of all requests one after another on one thread, so none sees another half done.
/// Those that arrive together share one write to disk, and are answered after it. The blocks of
/// addresses take turns by the time that their steps take, and the addresses of each block among
/// themselves, so that a flood from any number of addresses of a block holds up the others by
/// little. A block where many players proved who they are of late has a larger share of the turns
/// (see `Standing`) for the requests that show a ticket; the others, as logins, count as a
/// stranger's, so that a flood whose few accounts raised its block cannot hold the places with
/// logins that keep being refused. Steps that change nothing run beside them on a thread of their
/// own, and see only what is on disk.
class Dispatcher {
public:
    /// Opens the database, or throws.
    Dispatcher(const ServerOptions& options, const Content& content);
    ~Dispatcher();

    /// From any thread. `showsTicket` for a request that is answered only with a valid ticket.
    void Submit(HttpRequest request, Step step, Respond respond, bool showsTicket = false);
    /// A step that changes nothing, which runs beside the transactions on a connection of its own,
    /// in the turns of the addresses; or, once a board's reset has come, among the transactions,
    /// which reset it first. From any thread.
    void SubmitRead(HttpRequest request, Step step, Respond respond, bool showsTicket = false);

    /// How many hashes run at once for the logins of names that have not proved themselves: one
    /// or two, by the cores.
    static int HashingThreads();
    /// How many hashes of proven names run at once, beside those.
    static constexpr int kGoodHashingThreads = 2;

private:
    struct Job {
        HttpRequest request;
        Step step;
        Respond respond;
        bool showsTicket = false;
        PlayerId player;
        Reply reply;
        /// Of the slow work, while it waits or runs; and of its lane among the hashes of proven
        /// names.
        std::shared_ptr<void> share, laneShare;
        /// Of a hash for a proven name: the name, a line break and the peer.
        std::string nameFromPeer;
    };

    static const std::string& PeerOfJob(const Job& job) { return job.request.peer; }
    static const std::string& NameFromPeerOfJob(const Job& job) { return job.nameFromPeer; }
    static std::string NameOf(const std::string& nameFromPeer) {
        return nameFromPeer.substr(0, nameFromPeer.rfind('\n'));
    }
    void Enqueue(TurnQueue<Job>& queue, Job& job);
    /// That of the block of the job's address, by `proved`; 1 for a job that `proved` does not
    /// stand for.
    int StandingOf(const Job& job, const Standing& proved) const;
    /// Slow work is shared out among the peers, so that a flood from any number of addresses holds
    /// up nobody else's. What is refused for it counts as nothing tried.
    void EnqueueSlow(Job& job);
    void Transact(TurnQueue<Job>::Batch& batch);
    void Read(Job& job);
    void RunStep(Job& job, Storage& storage, Throttle& throttle);
    /// Responds, or hands the job to its slow work.
    void Answer(Job& job);
    /// Resets the boards whose time has come, before anybody sees them.
    void KeepBoards(bool starting);
    /// Once, before the first requests: the battles that the last stop cut off are void.
    void ReturnCutOffStakes();
    void RunEachSlowWork(std::vector<Job>& jobs);
    void RunSlowWork(Job& job);
    void RunAfterward(const HttpRequest& request, Step step, bool showsTicket);

    const ServerOptions& options_;
    const Content& content_;
    Storage storage_;
    Throttle throttle_;
    /// Read and written by the transactions' thread only.
    bool cutOffStakesReturned_ = false;
    /// Of the blocks, by the players who gave their right passwords, and by the players whose
    /// tickets their requests carried.
    Standing rightPasswords_, tickets_;
    Shares goodHashingShares_, goodLaneShares_, outsideShares_;
    /// For the steps that change nothing; read and written by the readers' thread only.
    Storage reader_;
    Throttle readerThrottle_;
    TurnQueue<Job> transactions_, reads_;
    WorkQueue<Job> outside_;
    /// The hashes of proven names take turns by name, and the others by the blocks of addresses.
    FairQueue<Job> goodHashing_, hashing_;
};

}  // namespace dravelin::server
