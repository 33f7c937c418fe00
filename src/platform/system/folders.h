#pragma once

#include <filesystem>
#include <vector>

#include "platform/scene/engine.h"

namespace dravelin {

/// Where the game keeps what it writes.
class Folders : public Service {
public:
    /// The user's own folder for the game: $XDG_DATA_HOME/dravelin or ~/.local/share/dravelin.
    static std::filesystem::path DefaultData();

    /// Creates the folder when it is missing. One that cannot be made is logged, and the game then
    /// runs without keeping anything.
    void SetData(const std::filesystem::path& folder);
    /// Absolute. Throws before `SetData`, so that no test or tool strays into the user's save.
    const std::filesystem::path& Data() const;

    /// Where earlier versions for phones kept their files, to be looked through in this order.
    std::vector<std::filesystem::path> earlierData{"/data/data/com.dravelin.football/files",
                                                   "/data/data/com.dravelin.football"};

private:
    std::filesystem::path data_;
};

}  // namespace dravelin
