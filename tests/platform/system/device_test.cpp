/*
 * Checks the device's stored id and the rules for opening links, using temporary folders and a
 * replaced launcher so that no real browser starts. The id tests look at both the value and the
 * files left on disk, while the link tests change the process's PATH and put it back.
 */
#include "platform/system/device.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/system/browser.h"
#include "platform/system/folders.h"
#include "support/temporary_folder.h"

namespace dravelin {
namespace {

TEST(Device, KeepsOnePrivateIdForEachDataFolderAndServer) {
    const TemporaryFolder folder;
    const auto idIn = [&](const char* name, const char* server = "https://a.example") {
        // A new engine for each call means that an equal id must have come from the data folder
        // and not from memory.
        Engine engine;
        Engine::Get<Folders>().SetData(folder / name);
        return Engine::Get<Device>().UniqueId(server);
    };
    EXPECT_EQ(idIn("one"), idIn("one"));
    EXPECT_NE(idIn("one"), idIn("two"));
    EXPECT_NE(idIn("one"), idIn("one", "https://b.example/../.."));

    using std::filesystem::perms;
    std::vector<perms> permissions;
    for (const auto& file : std::filesystem::directory_iterator(folder / "one")) {
        permissions.push_back(file.status().permissions());
    }
    // Two servers were used with folder "one", so it holds exactly two files, readable and
    // writable by the owner alone. The slashes and dots in the second address must not lead the
    // file out of the folder.
    EXPECT_EQ(permissions, std::vector(2, perms::owner_read | perms::owner_write));
}

TEST(Browser, OpensWebAddressesOnly) {
    Browser browser;
    // Without a launcher, Open has nothing to call and reports false.
    EXPECT_FALSE(browser.Open("https://example.org"));
    std::vector<std::string> opened;
    browser.launch = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // The scheme matches in capitals too, and the address is passed on unchanged. A file address,
    // a text that a program could read as an option, and an address with a line break must not
    // reach the launcher.
    for (const char* url :
         {"HTTPS://example.org/A", "file:///etc/passwd", "--help", "http://a\nb", ""}) {
        browser.Open(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/A"));
}

// A desktop without the program that opens links must not take a link as opened.
TEST(Browser, TheSystemOpensLinksOnlyWithItsOpenerOnThePath) {
    const TemporaryFolder folder;
    const std::filesystem::path opener = folder / "with" / "xdg-open";
    std::filesystem::create_directories(opener.parent_path());
    std::filesystem::create_directories(folder / "without");
    { std::ofstream(opener) << "#!/bin/sh\n"; }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const char* old = std::getenv("PATH");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    struct Case {
        std::string path;
        bool opens;
    };
    // The second path starts with a folder that does not exist, so the search has to go on to the
    // next entry.
    for (const Case& c : {Case{(folder / "without").string(), false},
                          {"/nowhere:" + (folder / "with").string(), true},
                          {"", false}}) {
        setenv("PATH", c.path.c_str(), 1);
        EXPECT_EQ(SystemCanOpenLinks(), c.opens) << c.path;
    }
    // PATH belongs to the whole process, so later tests need it back. The loop uses EXPECT and not
    // ASSERT, so a failure cannot return before this line.
    setenv("PATH", saved.c_str(), 1);
}

}  // namespace
}  // namespace dravelin
