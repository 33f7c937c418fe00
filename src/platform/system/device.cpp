#include "platform/system/device.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/log.h"

namespace dravelin {
namespace {

constexpr std::size_t kIdBytes = 16;

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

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

bool WritePrivateFile(const std::filesystem::path& path, std::string_view text) {
    const mode_t usual = umask(S_IRWXG | S_IRWXO);
    const bool written = ReplaceFile(path, AsBytes(text));
    umask(usual);
    return written;
}

}  // namespace

std::string Device::Model() const { return fmt::format("PC {}", SystemNames().machine); }

std::string Device::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

const std::string& Device::UniqueId() {
    if (!uniqueId_.empty()) return uniqueId_;
    const auto path = Engine::Get<Folders>().Data() / "device-id";
    if (const auto stored = ReadFile(path); stored && IsId(AsText(*stored))) {
        uniqueId_ = AsText(*stored);
    } else {
        uniqueId_ = NewId();
        if (!WritePrivateFile(path, uniqueId_)) LogWarning("Cannot write {}", path.string());
    }
    return uniqueId_;
}

}  // namespace dravelin
