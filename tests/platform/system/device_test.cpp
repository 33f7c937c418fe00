#include "platform/system/device.h"

#include <gmock/gmock.h>

#include "platform/system/browser.h"
#include "platform/system/folders.h"
#include "support/temporary_folder.h"

namespace dravelin {
namespace {

TEST(Device, KeepsOnePrivateIdForEachDataFolder) {
    const TemporaryFolder folder;
    const auto idIn = [&](const char* name) {
        Engine engine;
        Engine::Get<Folders>().SetData(folder / name);
        return Engine::Get<Device>().UniqueId();
    };
    EXPECT_EQ(idIn("one"), idIn("one"));
    EXPECT_NE(idIn("one"), idIn("two"));
    using std::filesystem::perms;
    EXPECT_EQ(status(folder / "one/device-id").permissions() & ~perms::owner_all, perms::none);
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
