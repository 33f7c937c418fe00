/*
 * Describes the machine and gives each server its own lasting device id, kept in a file and then
 * in memory.
 */
#include "platform/system/device.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sys/utsname.h>

#include "platform/formats/log.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace dravelin {
namespace {

constexpr std::size_t kIdBytes = 16;

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

// Accepts exactly 32 lowercase hex digits, so a cut-off file or one with a trailing newline counts
// as no id and is replaced.
bool IsId(std::string_view text) {
    return text.size() == 2 * kIdBytes && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string NewId() {
    std::array<unsigned char, kIdBytes> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("The system gives no random numbers");
    }
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string FileNameFor(const std::string& server) {
    constexpr std::size_t kNameBytes = 12;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(server.data()), server.size(), digest.data());
    // Hashing turns a server address of any length into a valid file name: 12 digest bytes make 24
    // hex digits.
    return fmt::format("device-id-{:02x}", fmt::join(std::span(digest).first(kNameBytes), ""));
}

std::string ReadOrMakeId(const std::filesystem::path& path) {
    if (const auto stored = ReadFile(path); stored && IsId(AsText(*stored))) {
        return std::string(AsText(*stored));
    }
    std::string id = NewId();
    // A failed write costs only permanence: the id still serves this run, but the next one makes
    // another.
    if (!ReplaceFile(path, AsBytes(id))) LogWarning("Cannot write {}", path.string());
    return id;
}

}  // namespace

std::string Device::Model() const { return fmt::format("PC {}", SystemNames().machine); }

std::string Device::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

const std::string& Device::UniqueId(const std::string& server) {
    std::string& id = uniqueIds_[server];
    // If making the id throws, the entry stays empty and the next call tries again.
    if (id.empty()) id = ReadOrMakeId(Engine::Get<Folders>().Data() / FileNameFor(server));
    return id;
}

}  // namespace dravelin
