#pragma once

#include <cstddef>

#include "server/core/fair_queue.h"
#include "server/net/http_message.h"

namespace dravelin::server {

class Dispatcher;
class HostedFiles;

/// Takes each request that the network has read to what answers it: a hosted file, or the steps
/// of the request in the dispatcher's turns, once its body is read. A body larger than a small one
/// is read on a thread of its own, in the turns of the addresses, so that a flood of large ones
/// leaves the network's threads to everybody's small ones.
class Router {
public:
    /// As many large bodies may wait as the network reads at once.
    static constexpr std::size_t kMaxBodyReadOnNetwork = 16 << 10;
    static constexpr std::size_t kMaxWaitingLargeBodies = 64;
    static constexpr int kMaxWaitingLargeBodiesOfPeer = 4;

    /// Both outlive the router, which hands work to the dispatcher until it is gone.
    Router(HostedFiles& files, Dispatcher& dispatcher);

    /// From any thread, and it does not wait: the answer comes to `respond`, on this thread or
    /// another.
    void Route(HttpRequest request, Respond respond);

private:
    struct LargeBody {
        HttpRequest request;
        Respond respond;
    };

    /// Reads the body, which may then go: the answer needs only what was read of it.
    void Submit(HttpRequest request, Respond respond);

    HostedFiles& files_;
    Dispatcher& dispatcher_;
    FairQueue<LargeBody> largeBodies_;
};

}  // namespace dravelin::server
