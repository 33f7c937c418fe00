#include "platform/system/device.h"

#include <gmock/gmock.h>

#include "platform/system/browser.h"
#include "platform/system/folders.h"
#include "support/temporary_folder.h"

namespace dravelin {
namespace {

TEST(Device, KeepsOnePrivateIdForEachDataFolderAndServer) {
    const TemporaryFolder folder;
    const auto idIn = [&](const char* name, const char* server = "https://a.example") {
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
    EXPECT_EQ(permissions, std::vector(2, perms::owner_read | perms::owner_write));
}

TEST(Browser, OpensWebAddressesOnly) {
    Browser browser;
    EXPECT_FALSE(browser.Open("https://example.org"));
    std::vector<std::string> opened;
    browser.launch = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    for (const char* url :
         {"HTTPS://example.org/A", "file:///etc/passwd", "--help", "http://a\nb", ""}) {
        browser.Open(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/A"));
}

}  // namespace
}  // namespace dravelin
