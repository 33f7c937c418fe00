#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dravelin {

/// The program `dravelin-server` on a free loopback port. It ends with this object or this thread.
class ServerProcess {
public:
    /// Returns once it listens, or throws. Without `program`, the one beside this one's.
    /// `arguments` come after those of the folders.
    ServerProcess(const std::filesystem::path& dataFolder,
                  const std::filesystem::path& contentFolder,
                  const std::filesystem::path& program = {},
                  const std::vector<std::string>& arguments = {});
    ~ServerProcess() { Kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& Url() const { return url_; }
    /// The most memory that it has held so far.
    double PeakMegabytes() const;
    /// The processor time that it has used so far, its own and the system's on its behalf.
    double CpuSeconds() const;
    /// Without warning.
    void Kill();

private:
    int pid_ = 0;
    std::string url_;
};

}  // namespace dravelin
