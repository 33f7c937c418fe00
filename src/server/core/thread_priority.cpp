#include "server/core/thread_priority.h"

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace dravelin::server {
namespace {

/// The highest niceness: such a thread has about a seventieth of the share of one of the usual
/// niceness, 0, on a core that both want.
constexpr int kLeastPriority = 19;

}  // namespace

int UsableCores() {
#ifdef __linux__
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
#endif
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
}

void LowerThisThreadsPriority() {
#ifdef __linux__
    // On Linux a niceness belongs to each thread, which its id names.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLeastPriority);
#endif
}

}  // namespace dravelin::server
