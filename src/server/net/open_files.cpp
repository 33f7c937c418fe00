#include "server/net/open_files.h"

#include <algorithm>
#include <limits>

#include <sys/resource.h>

namespace dravelin::server {
namespace {

/// Kept for the database with its journal, the files served, the mail and the log, and a
/// quarter beyond that, since a game that embeds the server opens its own; at most half of all.
constexpr std::size_t kReservedFiles = 128;
constexpr std::size_t kReservedShare = 4;

std::size_t Counted(rlim_t files) {
    constexpr auto most = std::numeric_limits<std::size_t>::max();
    return files == RLIM_INFINITY || files > most ? most : static_cast<std::size_t>(files);
}

}  // namespace

std::size_t RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_cur != limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        // An unbounded hard limit still has the kernel's own bound, which then keeps the old one.
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return Counted(limit.rlim_cur);
}

std::size_t OpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    return Counted(limit.rlim_cur);
}

int ConnectionsWithin(std::size_t openFiles, int most) {
    const std::size_t reserve =
        std::min(kReservedFiles + openFiles / kReservedShare, openFiles / 2);
    return static_cast<int>(std::min(openFiles - reserve, static_cast<std::size_t>(most)));
}

}  // namespace dravelin::server
