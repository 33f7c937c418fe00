/*
 * Checks the enciphered save file: its format, the values kept in it across starts and versions,
 * and what is left on disk when a save fails or is interrupted. SaveCoins changes a value and
 * writes the file, and CoinsOnDisk reads it back independently of the running game. Storage reads
 * its file when it is first initialized, so tests that plant a file do so between Restart and
 * Initialize. A save goes through a temporary file beside the real one, and the failure tests rely
 * on the old save staying whole until the new one is complete.
 */
#include <csignal>
#include <cstdlib>
#include <set>

#include <fmt/format.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "damaged_copies.h"
#include "framework/storage/crypt.h"
#include "framework_test_base.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Storage : public FrameworkTest {
protected:
    static GameEngineStorage& Manager() { return *GameEngineStorage::Instance(); }

    /// -1 unless the file reads to its end.
    int CoinsOnDisk() {
        GameEnginePropertyList onDisk;
        return onDisk.LoadFromFile(file, TheBuild().saveKey) ? onDisk.getInt("Coins", 0) : -1;
    }
    static void SaveCoins(int coins) {
        Save().setInt("Coins", coins);
        Manager().Save();
    }
    // Expects that 1 was saved and that saving 2 then failed. The 2 is still held in memory, so a
    // plain Save is enough to write it once the obstacle is gone.
    void ExpectFailedSaveKeptTheOldOneAndTheNextSucceeds() {
        EXPECT_TRUE(log.Contains("GameEngineStorage: failed to save " + file.string()));
        EXPECT_EQ(CoinsOnDisk(), 1);
        EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
        Manager().Save();
        EXPECT_EQ(CoinsOnDisk(), 2);
    }

    const fs::path file = folder / "gameData.plist";
};

TEST_F(Storage, DeciphersWithTheOpensslCommandAndIsReadByTheNextStart) {
    // Set before the first use of the save, which records the version when storage is created.
    TheBuild().gameVersion = "1.2.3";
    Save().setString("Name", "Tom & Jerry");
    Manager().Save();

    const std::string& key = TheBuild().saveKey;
    // The key is passed as two hex digits per byte. With -nopad the command leaves the padding in
    // its output, so the test can check it.
    const std::string command =
        fmt::format("openssl enc -d -aes-256-ecb -nopad -K {:02x} -in '{}' -out '{}'",
                    fmt::join(std::vector<int>(key.begin(), key.end()), ""), file.string(),
                    (folder / "plain").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string plain = Read(folder / "plain");
    ASSERT_TRUE(plain.back() >= 1 && plain.back() <= 16);
    // The last byte tells how many padding bytes there are, from 1 to 16; a document that ends on
    // a block boundary gets 16.
    plain.resize(plain.size() - plain.back());
    EXPECT_EQ(plain, R"(<?xml version="1.0" encoding="UTF-8"?>)"
                     R"(<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" )"
                     R"("http://www.apple.com/DTDs/PropertyList-1.0.dtd">)"
                     R"(<plist version="1.0"><dict>)"
                     "<key>InstallDate</key><date>2025-06-02T12:00:00.0000000Z</date>"
                     "<key>InstallType</key><string>UNKNOWN</string>"
                     "<key>InstallVersionDate</key><date>2025-06-02T12:00:00.0000000Z</date>"
                     "<key>InstallVersionDateUTC</key><date>2025-06-02T12:00:00.0000000Z</date>"
                     "<key>LastPlayedVersion</key><string>1.2.3</string>"
                     "<key>Name</key><string>Tom &amp; Jerry</string>"
                     "</dict></plist>");

    Restart();
    EXPECT_EQ(Save().getString("Name", ""), "Tom & Jerry");
}

TEST_F(Storage, CipherAlwaysPadsAndRefusesWhatItDidNotWrite) {
    const std::string key(32, 'k');
    // Text that fills whole blocks gets a further block of padding, so 0 becomes 16 and 32 becomes
    // 48, while 15 needs a single byte.
    for (auto [length, padded] : {std::pair{0, 16}, {15, 16}, {32, 48}}) {
        const Bytes cipherText = GameEngineCrypt::encrypt(std::string(length, 'x'), key).value();
        EXPECT_EQ(std::ssize(cipherText), padded);
        EXPECT_EQ(GameEngineCrypt::decrypt(cipherText, key), std::string(length, 'x'));
        // Dropping the first byte leaves a length that is no multiple of 16.
        EXPECT_FALSE(GameEngineCrypt::decrypt(std::span(cipherText).subspan(1), key));
        // Dropping the last block leaves nothing for the two short texts. For 32 it leaves whole
        // blocks that end in the letter x, which is 120 and no possible padding length.
        EXPECT_FALSE(GameEngineCrypt::decrypt(std::span(cipherText).first(padded - 16), key));
    }
}

TEST_F(Storage, ANewVersionRenewsItsDatesAndTheRatingPrompt) {
    Save().setBool("RateDoneVersion", true);
    // A restart with the same version keeps the prompt's flag and the date; the version has to
    // change for them to be renewed.
    Restart(24h);
    EXPECT_TRUE(Save().ContainsKey("RateDoneVersion"));
    EXPECT_EQ(Manager().installVersionDateUTC, kStart);

    Restart(24h);
    TheBuild().gameVersion = "99.0";
    EXPECT_FALSE(Save().ContainsKey("RateDoneVersion"));
    EXPECT_EQ(Manager().installVersionDate, kStart + 48h);
    EXPECT_EQ(Manager().installVersionDateUTC, kStart + 48h);
    // The date of the first installation stays, unlike the dates of the version.
    EXPECT_EQ(Manager().installDate, kStart);
}

TEST_F(Storage, PlayTimeAddsUpOverRunsWithinBounds) {
    // Each run adds 90 seconds: 100 becomes 190, a negative total counts as 0, and a sum beyond
    // the range stops at INT32_MAX instead of wrapping.
    for (auto [stored, played] : {std::pair{100, 190}, {-5, 90}, {INT32_MAX - 1, INT32_MAX}}) {
        GameEnginePropertyList earlier;
        earlier.setInt("PlayTimeSeconds", stored);
        Restart();
        ASSERT_TRUE(earlier.SaveToFile(file, TheBuild().saveKey));
        GameEngineStorage::Initialize();
        Engine::Get<Clock>().Advance(90'900ms);
        EXPECT_EQ(Manager().playedSecondsSession(), 90);
        // Pausing writes the save, which is then read back from disk.
        engine->SetPaused(true);
        ASSERT_TRUE(earlier.LoadFromFile(file, TheBuild().saveKey));
        EXPECT_EQ(earlier.getInt("PlayTimeSeconds", 0), played);
    }
}

TEST_F(Storage, MovesInFromAnOlderLocationAndIgnoresALeftoverTemporary) {
    SaveCoins(7);
    Restart();
    Write(folder / "old/gameData.plist", Read(file));
    fs::rename(file, file.string() + ".tmp");
    // The first folder holds no save, so the search has to go on to the second. The file there is
    // copied and not moved, as the last check shows.
    Engine::Get<Folders>().earlierData = {folder / "old/files", folder / "old"};
    GameEngineStorage::Initialize();
    EXPECT_EQ(CoinsOnDisk(), 7);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    EXPECT_TRUE(fs::exists(folder / "old/gameData.plist"));
}

// Only system calls change the disk, so killing a saving process before and after each of them
// covers every moment.
TEST_F(Storage, AProcessKilledAtAnyMomentLeavesTheOldSaveOrTheNew) {
    std::set<int> found;
    // Each round lets the child run one stop further before killing it, until a child gets to its
    // end. Round 0 kills it before it saves.
    for (int stops = 0, status = 0; stops == 0 || !WIFEXITED(status); ++stops) {
        SaveCoins(1);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
            // Gives the parent a stop to wait for before the child has begun to save.
            raise(SIGSTOP);
            SaveCoins(2);
            // Ends at once, without the exit handlers and the test teardown that belong to the
            // parent.
            _exit(0);
        }
        waitpid(child, &status, 0);
        // An exit this early means that the request to be traced was refused.
        if (WIFEXITED(status)) GTEST_SKIP() << "processes may not be traced here";
        for (int i = 0; i < stops && WIFSTOPPED(status); ++i) {
            // Runs the child to the next entry to or return from a system call, so every call
            // counts as two stops.
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            waitpid(child, &status, 0);
        }
        if (WIFSTOPPED(status)) {
            kill(child, SIGKILL);
            // Does not store the result: status must go on saying stopped, or the loop could not
            // tell a killed child from a finished one.
            waitpid(child, nullptr, 0);
        }
        ASSERT_FALSE(WIFSIGNALED(status));
        found.insert(CoinsOnDisk());
        RecordProperty("moments", stops);
    }
    // Both outcomes have to occur, and a file that could not be read would add -1.
    EXPECT_EQ(found, (std::set{1, 2}));
}

TEST_F(Storage, AFullDiskIsLoggedAndTheGameGoesOn) {
    SaveCoins(1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may grow to 100 bytes, which is less than the document's header. The hard limit stays
    // as it was, because a process without privileges could not raise it again.
    const rlimit full{100, usual.rlim_max};
    // Writing past the limit also raises this signal, which would end the process by default; when
    // it is ignored, the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    SaveCoins(2);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    ExpectFailedSaveKeptTheOldOneAndTheNextSucceeds();
}

TEST_F(Storage, AReadOnlyFolderIsLoggedAndTheGameGoesOn) {
    constexpr uid_t kNobody = 65534;
    SaveCoins(1);
    // Root may write anywhere.
    const uid_t user = geteuid();
    // Only the effective user changes, so the process can go back to root afterwards.
    if (user == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "there is no other user to be";
    if (user != 0) fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
    SaveCoins(2);
    ASSERT_EQ(seteuid(user), 0);
    // Restored before the check, which has to be able to save again.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    ExpectFailedSaveKeptTheOldOneAndTheNextSucceeds();
}

TEST_F(Storage, ADamagedSaveIsReplacedByAWholeOne) {
    SaveCoins(7);
    const std::vector<std::string> copies = DamagedCopies(Read(file), 300);
    // Every eighth takes in all cuts between blocks, which alone get as far as the cipher.
    for (std::size_t i = 0; i < copies.size(); i += i < copies.size() - 300 ? 8 : 3) {
        Restart();
        Write(file, copies[i]);
        GameEngineStorage::Initialize();
        // The coins may be lost, which reads as 0, but the file must be readable to its end again.
        EXPECT_NE(CoinsOnDisk(), -1) << "copy " << i;
        EXPECT_EQ(Save().getString("LastPlayedVersion", ""), TheBuild().gameVersion);
    }
    EXPECT_TRUE(log.Contains("GameEnginePropertyList: Can't decrypt file"));
}

}  // namespace
}  // namespace dravelin
