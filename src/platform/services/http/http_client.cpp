/*
 * Runs HTTP transfers on one curl multi handle and hands their results to the `AnswerQueue`.
 * `Send` reserves a place, applies the routes and either fails at once or starts a transfer.
 * `Advance`, called in `Phase::Input` and by `Await`, moves the transfers on and fills the place
 * of each that has ended. Callbacks therefore run only when the queue delivers them.
 */
#include "platform/services/http/http_client.h"

#include <algorithm>
#include <csignal>
#include <list>

#include "platform/services/answer_queue.h"
#include "platform/services/http/http_transfer.h"

namespace dravelin {
namespace {

using std::chrono::steady_clock;

/// What follows `prefix`, when `url` is that address or one below it.
std::optional<std::string> PathBelow(const std::string& url, const std::string& prefix) {
    if (!url.starts_with(prefix)) return std::nullopt;
    std::string rest = url.substr(prefix.size());
    // The rest must start a path or a query. Below "host/files", "host/files/a" leaves "/a" and
    // fits, while "host/files2/a" leaves "2/a" and does not.
    if (rest.empty() || rest[0] == '/' || rest[0] == '?') return rest;
    return std::nullopt;
}

std::string WithoutFinalSlash(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    return url;
}

CURLcode StartLibrary() {
    // Writing to a TLS connection that the other side has closed would end the process.
    std::signal(SIGPIPE, SIG_IGN);
    return curl_global_init(CURL_GLOBAL_DEFAULT);
}

}  // namespace

class HttpClient::Transfers {
public:
    using Finish = std::function<void(HttpResponse)>;

    ~Transfers() {
        // Each curl handle must leave the multi handle before either is cleaned up.
        for (const Running& running : running_) Detach(running);
    }

    void Start(const HttpRequest& request, Life owner, Finish finish) {
        running_.push_back({std::make_unique<HttpTransfer>(request), std::move(owner),
                            std::move(finish), request.body.has_value()});
        curl_multi_add_handle(multi_.get(), running_.back().transfer->Curl());
    }

    void Advance() {
        if (running_.empty()) return;
        DropAbandoned();
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            // Handle and result are passed on by value, since `End` removes the handle, which
            // makes the message invalid.
            if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
        }
    }

    void Await(std::chrono::milliseconds age) {
        constexpr int kPollMilliseconds = 10;
        Advance();
        // New transfers are appended, so the last is the youngest, and once it has reached `age`
        // all have. With an age of 100 ms and the last one started 40 ms ago, this waits about 60
        // ms more at most.
        while (!running_.empty() && steady_clock::now() - running_.back().started < age) {
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
            Advance();
        }
    }

private:
    struct Running {
        std::unique_ptr<HttpTransfer> transfer;
        Life owner;
        Finish finish;
        bool outlivesOwner = false;
        steady_clock::time_point started = steady_clock::now();
    };

    void Detach(const Running& running) {
        curl_multi_remove_handle(multi_.get(), running.transfer->Curl());
    }

    void DropAbandoned() {
        running_.remove_if([this](const Running& running) {
            // A transfer without a body is cut off when its owner ends. Its place needs no answer,
            // as `AnswerQueue::Deliver` erases entries whose owner is gone.
            if (running.owner || running.outlivesOwner) return false;
            Detach(running);
            return true;
        });
    }

    void End(CURL* curl, CURLcode result) {
        const auto running = std::ranges::find_if(
            running_, [curl](const Running& each) { return each.transfer->Curl() == curl; });
        running->finish(running->transfer->TakeResponse(result));
        Detach(*running);
        running_.erase(running);
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(),
                                                                 curl_multi_cleanup};
    std::list<Running> running_;
};

HttpClient::HttpClient() {
    [[maybe_unused]] static const CURLcode oncePerProcess = StartLibrary();
    transfers_ = std::make_unique<Transfers>();
    Engine::On(Phase::Input).Subscribe(*this, [this] { transfers_->Advance(); });
}

HttpClient::~HttpClient() = default;

void HttpClient::Get(const Owner& owner, std::string url, Callback onAnswer) {
    Send(owner, {.url = std::move(url)}, std::move(onAnswer));
}

void HttpClient::Send(const Owner& owner, HttpRequest request, Callback onAnswer) {
    // The place is taken before the checks, so requests that fail at once keep their order among
    // the others.
    const auto place = Engine::Get<AnswerQueue>().Reserve(owner, request.lane);
    auto finish = [place, onAnswer = std::move(onAnswer)](HttpResponse response) {
        Engine::Get<AnswerQueue>().Fill(
            place, [onAnswer, response = std::move(response)] { onAnswer(response); });
    };
    // Routing comes first, so a placeholder address that has a route passes the check below.
    request.url = Routed(request.url);
    if (IsPlaceholderAddress(request.url)) {
        finish({.error = "No server for this address"});
    } else if (loopbackOnly && !IsLoopbackAddress(request.url)) {
        finish({.error = "No connection to other machines"});
    } else {
        transfers_->Start(request, owner.GetLife(), std::move(finish));
    }
}

void HttpClient::Route(std::string from, std::string to) {
    // Newest first, so `Routed` can take the first match. The final slashes go because the path
    // that is appended brings its own.
    routes_.emplace(routes_.begin(), WithoutFinalSlash(std::move(from)),
                    WithoutFinalSlash(std::move(to)));
}

void HttpClient::AwaitTransfers(std::chrono::milliseconds age) { transfers_->Await(age); }

std::string HttpClient::Routed(const std::string& url) const {
    for (const auto& [from, to] : routes_) {
        if (const auto path = PathBelow(url, from)) return to + *path;
    }
    return url;
}

}  // namespace dravelin
