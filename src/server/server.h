#pragma once

#include <memory>
#include <string>

#include "server/server_options.h"

namespace dravelin::server {

/// The whole backend, serving on threads of its own for as long as this object lives.
class Server {
public:
    /// Listens once it returns. Throws `std::exception` with the reason when it cannot.
    explicit Server(ServerOptions options);
    /// Finishes the requests that it has taken.
    ~Server();

    /// As "http://127.0.0.1:8480".
    const std::string& Url() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace dravelin::server
