/*
 * Downloads pictures and files from a loopback server and checks what reaches the callback, the
 * cache folder and the log. `Fetch` carries the picture tests: it starts a request, notes whether
 * the answer came at once, waits for the transfers and returns the picture's width. Each served
 * picture gets its own width, so that number tells which source an answer came from. The last test
 * skips the network and feeds damaged files straight to the decoder.
 */
#include "framework/download/download.h"

#include "damaged_copies.h"
#include "framework/helpers/misc.h"
#include "framework_test_base.h"
#include "support/loopback_server.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;

class Download : public FrameworkTest {
protected:
    static std::string PictureFile(int width, bool jpeg = false) {
        return std::string(
            AsText(GameEngineMisc::EncodePicture(Picture({width, 2}, {200, 30, 30, 255}), jpeg)));
    }
    /// The width of the picture that the one callback brought, 0 for none.
    int Fetch(const std::string& path, bool noCache = false) {
        std::vector<int> widths;
        GameEngineDownload::Instance()->DownloadImage(
            server.Url(path),
            [&](TextureRef texture) { widths.push_back(texture ? texture->Size().x : 0); },
            noCache);
        // Must be read before `AwaitAnswers`, as only a callback that ran inside `DownloadImage`
        // counts as answered at once.
        answeredAtOnce = !widths.empty();
        AwaitAnswers();
        EXPECT_EQ(widths.size(), 1u) << path;
        return widths.at(0);
    }

    LoopbackServer server;
    const fs::path cache = folder / "GameEngineDownloadCache";
    bool answeredAtOnce = false;
};

TEST_F(Download, PicturesAreCachedByTheirLastSegment) {
    server.Serve("/a/logo.jpg", {PictureFile(3)});
    server.Serve("/b/logo.jpg", {PictureFile(4)});
    // With `noCache` the cache is neither read nor written, so not even its folder appears.
    EXPECT_EQ(Fetch("/a/logo.jpg?v=2", true), 3);
    EXPECT_FALSE(fs::exists(cache));

    EXPECT_EQ(Fetch("/a/logo.jpg?v=2"), 3);
    // The server sent the file made without `jpeg`, yet the cached one starts as a JPEG: the
    // picture is encoded again before it is stored.
    EXPECT_TRUE(Read(cache / "logo.jpg?v=2").starts_with("\xFF\xD8"));
    // Same last segment, other folder: the cached width 3 wins over the 4 that the server holds.
    EXPECT_EQ(Fetch("/b/logo.jpg?v=2"), 3);
    EXPECT_TRUE(answeredAtOnce);
    EXPECT_EQ(Fetch("/b/logo.jpg?v=2", true), 4);
}

TEST_F(Download, OnlyPicturesAreCachedOrTakenFromTheCache) {
    server.Serve("/logo.png", {"<html>Please sign in</html>"});
    EXPECT_EQ(Fetch("/logo.png"), 0);
    EXPECT_FALSE(fs::exists(cache / "logo.png"));

    // A cached file that does not decode is ignored, fetched again and overwritten.
    Write(cache / "logo.png", "no picture");
    server.Serve("/logo.png", {PictureFile(3)});
    EXPECT_EQ(Fetch("/logo.png"), 3);
    EXPECT_EQ(Read(cache / "logo.png"), PictureFile(3));
}

TEST_F(Download, ACacheNameStaysInsideTheCacheFolder) {
    server.Serve("/p", {PictureFile(3)});
    // Width 9 would show up in `Fetch` if one of these names led out of the cache folder.
    Write(folder / "outside", PictureFile(9));
    for (const char* path : {"/p?/..", "/p?/.", "/p?/", "/p?/../outside", "/p?/..%2Foutside"}) {
        EXPECT_EQ(Fetch(path), 3) << path;
    }
    EXPECT_EQ(Read(folder / "outside"), PictureFile(9));
    // Only `outside` and the cache folder may exist here.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

TEST_F(Download, AFileComesAsBytesAndTextOrAsNothing) {
    server.Serve("/kit.json", {"\xEF\xBB\xBF{}"});
    std::vector<std::string> answers;
    for (const std::string& url : {server.Url("/kit.json"), server.Url("/gone"), std::string()}) {
        GameEngineDownload::Instance()->Download(url, [&](const auto& bytes, const auto& text) {
            answers.push_back(fmt::format("{} {}", bytes ? bytes->size() : 0, text.value_or("-")));
        });
    }
    // The empty URL is answered inside the call, before any transfer, which is why its "0 -" comes
    // first below.
    EXPECT_EQ(answers.size(), 1u);
    AwaitAnswers();
    // The byte order mark counts as three of the 5 bytes but is left out of the text.
    EXPECT_EQ(answers, (std::vector<std::string>{"0 -", "5 {}", "0 -"}));
    EXPECT_TRUE(log.Contains("GameEngineDownload, failed to download '" + server.Url("/gone") +
                             "' with HTTP status 404"));
}

TEST_F(Download, ADamagedPictureIsRefusedOrWhole) {
    for (bool jpeg : {false, true}) {
        for (const std::string& copy : DamagedCopies(PictureFile(16, jpeg), 300)) {
            const TextureRef texture = GameEngineMisc::DecodeTexture(AsBytes(copy));
            if (!texture) continue;
            // A decoder that gives up halfway must not hand out a texture with fewer pixels than
            // its size promises.
            EXPECT_EQ(std::ssize(texture->Pixels().pixels), texture->Size().x * texture->Size().y);
        }
    }
}

}  // namespace
}  // namespace dravelin
