/*
 * Makes random hexadecimal secrets and turns secrets into text fit for storing: random ones by a
 * plain digest, passwords by salted scrypt. `PasswordMatches` cuts the salt out of the stored text
 * and hashes again as `HashPassword` did, so the layout that `HashWithSalt` writes is also the one
 * that is parsed.
 */
#include "server/core/secrets.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace dravelin::server {
namespace {

// Of the settings that OWASP holds equal, the one that needs 16 MiB. Other costs need another
// scheme name.
constexpr std::string_view kScheme = "scrypt1:";
// scrypt takes 128 * 16384 * 8 bytes, which is 16 MiB. The limit of 0 passed below stands for
// OpenSSL's default of 32 MiB, which a doubled cost would exceed.
constexpr std::uint64_t kCost = 1 << 14, kBlockSize = 8, kPasses = 5;
constexpr std::size_t kSaltBytes = 16;

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string HashWithSalt(std::string_view password, std::string_view salt) {
    std::array<unsigned char, 32> key;
    if (EVP_PBE_scrypt(password.data(), password.size(), BytesOf(salt), salt.size(), kCost,
                       kBlockSize, kPasses, 0, key.data(), key.size()) != 1) {
        throw std::runtime_error("scrypt failed");
    }
    return fmt::format("{}{}:{}", kScheme, salt, Hex(key));
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("no secure random numbers");
    }
    return Hex(random);
}

// Unsalted, so equal secrets give equal hashes; fit only for secrets too random to guess.
std::string HashSecret(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
    SHA256(BytesOf(secret), secret.size(), hash.data());
    return Hex(hash);
}

std::string HashPassword(std::string_view password) {
    return HashWithSalt(password, RandomHex(kSaltBytes));
}

bool PasswordMatches(std::string_view password, std::string_view stored) {
    // Without the known scheme the hashing still runs, on a dummy salt, to take as long.
    const std::string_view salt =
        stored.starts_with(kScheme) ? stored.substr(kScheme.size(), 2 * kSaltBytes) : "none";
    const std::string hash = HashWithSalt(password, salt);
    // The sizes must agree first, since the comparison reads that many bytes of both.
    return hash.size() == stored.size() &&
           CRYPTO_memcmp(hash.data(), stored.data(), hash.size()) == 0;
}

}  // namespace dravelin::server
