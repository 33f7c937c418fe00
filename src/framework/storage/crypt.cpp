/*
 * Runs AES over whole blocks through OpenSSL, and converts between bytes and Base64. Encrypting
 * pads first and then enciphers, while decrypting deciphers first and then strips the padding;
 * both go through one routine that differs only by its direction flag. The key's length alone
 * picks the AES variant.
 */
#include "framework/storage/crypt.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace dravelin {
namespace {

constexpr std::size_t kBlockSize = 16;
// OpenSSL counts bytes in an int, and Base64 makes four of three.
constexpr std::size_t kMaxLength = INT_MAX / 2;

// The values are the ones `EVP_CipherInit_ex` takes as its direction argument.
enum Direction { kDecipher = 0, kEncipher = 1 };

const unsigned char* Octets(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Octets(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: return nullptr;
    }
}

std::optional<std::string> TransformBlocks(std::string_view blocks, std::string_view key,
                                           Direction direction) {
    const EVP_CIPHER* cipher = CipherFor(key);
    // Refusing an empty input lets `decrypt` read the last byte of the result unchecked. The upper
    // limit keeps the cast to int below in range.
    if (!cipher || blocks.empty() || blocks.size() % kBlockSize != 0 ||
        blocks.size() > kMaxLength) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Without OpenSSL's padding, whole blocks come out as long as they went in, so no final call
    // has anything left to flush.
    std::string result(blocks.size(), '\0');
    int written = 0;
    // OpenSSL's own padding is of another kind, so it is switched off.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), cipher, nullptr, Octets(key), nullptr, direction) &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
        EVP_CipherUpdate(context.get(), Octets(result), &written, Octets(blocks),
                         static_cast<int>(blocks.size()));
    if (!done) return std::nullopt;
    return result;
}

}  // namespace

std::optional<Bytes> GameEngineCrypt::encrypt(std::string_view toEncrypt, std::string_view key) {
    // A text of 20 bytes gets 12 more. One of 32 gets a full block of 16, so there is always a
    // last byte to hold the count.
    std::string padding(kBlockSize - toEncrypt.size() % kBlockSize, '\0');
    if (RAND_bytes(Octets(padding), static_cast<int>(padding.size())) != 1) return std::nullopt;
    padding.back() = static_cast<char>(padding.size());

    const auto cipherText = TransformBlocks(std::string(toEncrypt) + padding, key, kEncipher);
    if (!cipherText) return std::nullopt;
    const auto bytes = AsBytes(*cipherText);
    return Bytes(bytes.begin(), bytes.end());
}

std::optional<std::string> GameEngineCrypt::decrypt(std::span<const std::byte> toEncryptArray,
                                                    std::string_view key) {
    auto text = TransformBlocks(AsText(toEncryptArray), key, kDecipher);
    if (!text) return std::nullopt;
    // Read as unsigned, because a signed char above 127 would turn into a huge size. The text
    // holds at least one block, so a count of up to 16 can't exceed it.
    const std::size_t padding = static_cast<unsigned char>(text->back());
    if (padding < 1 || padding > kBlockSize) return std::nullopt;
    text->resize(text->size() - padding);
    return text;
}

std::string GameEngineCrypt::ToBase64(std::string_view text) {
    if (text.size() > kMaxLength) throw std::length_error("too long for Base64");
    // Each started group of three takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8. OpenSSL
    // also writes a closing zero, which lands on the string's own terminator.
    std::string encoded((text.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Octets(encoded), Octets(text), static_cast<int>(text.size()));
    return encoded;
}

std::optional<std::string> GameEngineCrypt::FromBase64(std::string_view base64Text) {
    std::string digits(base64Text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Counts from the first "=" to the end, so "QQ==" gives 2. Without one, `find` answers npos,
    // which `min` brings down to the size, giving 0.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || digits.size() > kMaxLength || padding > 2) return std::nullopt;
    if (padding > 0 && digits.back() != '=') return std::nullopt;

    std::string decoded(digits.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(Octets(decoded), Octets(digits), static_cast<int>(digits.size()));
    // OpenSSL counts the padding as decoded zero bytes: "QQ==" yields 3, of which the next step
    // cuts 2.
    if (length != static_cast<int>(decoded.size())) return std::nullopt;
    decoded.resize(decoded.size() - padding);
    return decoded;
}

}  // namespace dravelin
