/*
 * Runs the server from its command line until SIGINT or SIGTERM arrives. The defaults are set
 * first in one options object, the option groups bind to its fields, and parsing overwrites them
 * in place before the whole object moves into the server. The main thread then only waits for a
 * signal, while an exception ends the program with a line on stderr and a failure code.
 */
#include <csignal>
#include <cstdlib>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/chrono.h>
#include <fmt/core.h>

#include "server/net/open_files.h"
#include "server/server.h"

namespace dravelin::server {
namespace {

using Address = std::pair<std::string, std::uint16_t>;

Address ParseAddress(const std::string& text) {
    // The last colon splits, as an IPv6 host has its own: "[::1]:8480" gives "::1", once the
    // brackets are erased, and 8480.
    const std::size_t colon = text.rfind(':');
    Address address{text.substr(0, colon), 0};
    // A port that does not fit 16 bits, such as 70000, fails the cast and is refused too.
    if (colon == text.npos || !CLI::detail::lexical_cast(text.substr(colon + 1), address.second)) {
        throw CLI::ValidationError("--listen", "expected HOST:PORT");
    }
    std::erase_if(address.first, [](char c) { return c == '[' || c == ']'; });
    return address;
}

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The options hold references into `listen`, which must outlive the parsing, and the help text
// takes its defaults from it now.
void AddListenOptions(CLI::App& app, ListenOptions& listen) {
    app.add_option_function<std::string>(
           "--listen",
           [&](const std::string& text) {
               std::tie(listen.host, listen.port) = ParseAddress(text);
           },
           fmt::format("Serve on this address (default: {}:{})", listen.host, listen.port))
        ->option_text("HOST:PORT");
    auto* chain = app.add_option("--tls-cert", listen.certificateChain, "The certificate chain");
    auto* key = app.add_option("--tls-key", listen.privateKey, "Its private key");
    // Each needs the other, so a certificate without its key, or a key alone, is refused while
    // parsing.
    chain->option_text("PEM")->needs(key);
    key->option_text("PEM")->needs(chain);
    app.add_flag("--insecure", listen.insecure, "Serve other machines without TLS");
    app.add_option("--trusted-proxy", listen.trustedProxy,
                   "Believe the X-Forwarded-For of connections from this proxy, and count "
                   "limits by the client that it names")
        ->option_text("ADDRESS");
}

void AddMailOptions(CLI::App& app, MailOptions& mail) {
    auto* from = app.add_option("--mail-from", mail.from, "The sender of recovery mail");
    auto* url = app.add_option("--public-url", mail.publicUrl, "This server, as players reach it");
    app.add_option("--smtp", mail.smtpUrl,
                   "Send recovery mail here, as DRAVELIN_SMTP_USER with DRAVELIN_SMTP_PASSWORD")
        ->option_text("URL")
        ->needs(from, url);
    mail.user = FromEnvironment("DRAVELIN_SMTP_USER");
    mail.password = FromEnvironment("DRAVELIN_SMTP_PASSWORD");
}

/// On the standard output, with the time in UTC. A closed output loses the line and stops
/// nothing.
void WriteLogLine(const std::string& line) {
    // Cut to whole seconds, as the format would otherwise print the fraction as well.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::string text = fmt::format("{:%FT%TZ} {}\n", now, line);
    // One call writes the whole line, so lines from several threads do not mix.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void ServeUntilSignalled(ServerOptions options) {
    // Blocked before any thread starts, so that only this one hears them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads started later inherit this mask. Unblocked, either signal would end the process by
    // default before the server is taken down.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a closed connection or output then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    RaiseOpenFileLimit();

    const Server server(std::move(options));
    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);
    int received = 0;
    // Once this returns, `server` is destroyed on the way out, which is the orderly end.
    sigwait(&signals, &received);
}

}  // namespace
}  // namespace dravelin::server

int main(int argc, char** argv) {
    using namespace dravelin::server;
    try {
        // Found through the running program and not the working directory:
        // /opt/game/bin/dravelin-server looks for /opt/game/content. The data folder's default
        // does depend on the working directory.
        const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        ServerOptions options{.contentFolder = programFolder.parent_path() / "content",
                              .dataFolder = "dravelin-server-data",
                              .listen = {.port = 8480}};
        CLI::App app("The server of Dravelin Football.", "dravelin-server");
        AddListenOptions(app, options.listen);
        app.add_option(
               "--data-dir", options.dataFolder,
               fmt::format("Keep the database here (default: {})", options.dataFolder.string()))
            ->type_name("DIR");
        app.add_option("--content-dir", options.contentFolder,
                       "Serve other content than the built one")
            ->type_name("DIR");
        AddMailOptions(app, options.mail);
        app.add_option("--battle-clock-rate", options.battleClockRate,
                       "Seconds of a battle's clocks in a real second, for games that play faster "
                       "(default: 1)")
            ->check(CLI::Range(1.0, 100.0));
        options.log = WriteLogLine;
        app.set_version_flag("--version", "dravelin-server " DRAVELIN_VERSION);
        app.failure_message(CLI::FailureMessage::help);
        // The macro returns from main by itself on a parsing error, and after --help or --version,
        // so the server starts only with complete options.
        CLI11_PARSE(app, argc, argv);
        ServeUntilSignalled(std::move(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "dravelin-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
