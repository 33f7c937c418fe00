/*
 * Starts the server as a child process, learns its address from the first line it prints, and
 * reads its memory and processor figures from /proc. The constructor blocks on a pipe until that
 * line or the end of the output arrives. The other methods work through `pid_`, which Kill clears
 * once the child is reaped.
 */
#include "support/server_process.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dravelin {

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder,
                             const std::filesystem::path& contentFolder,
                             const std::filesystem::path& given,
                             const std::vector<std::string>& arguments) {
    const auto program =
        given.empty()
            ? std::filesystem::read_symlink("/proc/self/exe").replace_filename("dravelin-server")
            : given;
    // Made before the fork: the child only runs the program.
    std::vector<const char*> argv = {program.c_str(),      "--listen",         "127.0.0.1:0",
                                     "--data-dir",         dataFolder.c_str(), "--content-dir",
                                     contentFolder.c_str()};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) {
        throw std::runtime_error("Cannot start a process");
    }
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copy on standard output lacks the close-on-exec flag, so it alone survives execv;
        // both original pipe ends close there.
        dup2(output[1], STDOUT_FILENO);
        execv(program.c_str(), const_cast<char* const*>(argv.data()));
        _exit(EXIT_FAILURE);
    }
    // While the parent held a write end itself, a child that died before printing a newline would
    // leave the read below waiting for ever.
    close(output[1]);
    std::string line;
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);

    // Also catches a failed execv: the child exits and the line stays empty. Kill is called by
    // hand because no destructor runs when the constructor throws.
    if (line.find("http") == line.npos) {
        Kill();
        throw std::runtime_error(program.string() + " did not start");
    }
    url_ = line.substr(line.find("http"));
}

double ServerProcess::PeakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

double ServerProcess::CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in parentheses may hold blanks; the times are the 12th and 13th fields after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) fields >> field;
    long userTicks = 0, systemTicks = 0;
    fields >> userTicks >> systemTicks;
    // At 100 ticks a second, 250 user and 50 system ticks give 3 seconds.
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void ServerProcess::Kill() {
    // Lets the destructor follow an explicit Kill; signalling pid 0 would hit the caller's own
    // process group.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

}  // namespace dravelin
