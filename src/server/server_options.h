#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "protocol/wire_types.h"

namespace dravelin::server {

struct ListenOptions {
    std::string host = "127.0.0.1";
    /// 0 takes a free one.
    std::uint16_t port = 0;
    /// PEM files. Without them only loopback may be served, unless `insecure` is set.
    std::filesystem::path certificateChain, privateKey;
    bool insecure = false;
    /// For the wait for a request together with its reading, and again for writing the answer.
    std::chrono::milliseconds timeLimit{60'000};
    /// From the first byte of a request to its last, so that one who trickles it holds no
    /// connection for long.
    std::chrono::milliseconds requestTime{10'000};
    /// The address of a proxy whose X-Forwarded-For names the client, by whose address the
    /// limits then count. Empty: none is believed.
    std::string trustedProxy;
    /// That many threads share the connections, each connection keeping to one.
    int threads = 4;
    /// A WebSocket from which nothing came for this long is dropped.
    std::chrono::milliseconds socketIdleTime{10'000};
};

struct MailOptions {
    /// As "smtps://mail.example.org". No mail is sent while it is empty.
    std::string smtpUrl;
    std::string user, password, from;
    /// How players reach this server, for the link in a mail.
    std::string publicUrl;
};

enum class IdentityProvider { SocialNetwork, GameServices };

struct VerifiedIdentity {
    std::string id;
    std::string fullName;
};

struct ServerOptions {
    std::filesystem::path contentFolder;
    /// Holds the database. It is created for its owner's eyes only.
    std::filesystem::path dataFolder;
    ListenOptions listen;
    MailOptions mail;

    /// Called on the server's threads.
    std::function<UtcTime()> clock = [] {
        return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    };
    /// The seconds of a battle's clocks in one second of `clock`, above 1 for games that play
    /// faster than real time: a side whose clock has not run out by it sends its final score too
    /// soon.
    double battleClockRate = 1;
    /// Says whose token this is. It runs on a thread that may wait. Without it every token is
    /// refused.
    std::function<std::optional<VerifiedIdentity>(IdentityProvider, const std::string& token)>
        verifyIdentity;
    /// Hears one line for each step of a battle: the pairing, each stake paid, a player who
    /// leaves or drops out before the end, and what each side is paid. Called in the turn of the
    /// requests, one line at a time; nothing is told while it is empty.
    std::function<void(const std::string& line)> log;
};

}  // namespace dravelin::server
