#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/formats/json.h"
#include "support/menu_steps.h"
#include "support/temporary_folder.h"

namespace dravelin {

/// The game with its menus, on a server whose new players start with these balances, by currency
/// code. The server finds its content in place again at each restart.
struct RichPlayer {
    TemporaryFolder content;
    DriverOptions options = WithMenus();

    explicit RichPlayer(std::map<std::string, int> balances) {
        options.game.adjustServer = [this, balances](server::ServerOptions& server) {
            namespace fs = std::filesystem;
            if (!fs::exists(content / "backend")) CopyContent(server.contentFolder, balances);
            server.contentFolder = content.Path();
        };
    }

private:
    /// The shipped content, with the backend's currencies changed.
    void CopyContent(const std::filesystem::path& shipped,
                     const std::map<std::string, int>& balances) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(shipped)) {
            const fs::path name = entry.path().filename();
            if (name != "backend") fs::create_directory_symlink(entry.path(), content / name);
        }
        fs::copy(shipped / "backend", content / "backend", fs::copy_options::recursive);
        std::ifstream in(content / "backend/currencies.json");
        Json currencies = Json::parse(in);
        in.close();
        for (const auto& [code, amount] : balances) currencies[code]["Initial"] = amount;
        std::ofstream(content / "backend/currencies.json") << currencies.dump();
    }
};

}  // namespace dravelin
