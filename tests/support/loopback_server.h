#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace dravelin {

/// A web server on a free loopback port, on a thread of its own.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        /// Where a redirect leads.
        std::string location;
        std::chrono::milliseconds delay{0};
    };

    struct Request {
        /// The path with its query.
        std::string target;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Sets the reply to a path, whatever query follows it. Other paths get a 404.
    void Serve(const std::string& path, Reply reply);
    /// As "http://127.0.0.1:40123" + `path`.
    std::string Url(const std::string& path = "") const;
    /// All that came so far.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace dravelin
