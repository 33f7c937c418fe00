#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/singleton.h"
#include "platform/system/files.h"

namespace dravelin {

/// The cipher of the save and the patch cache: AES in ECB mode with ISO 10126 padding, keyed with
/// the 16, 24 or 32 bytes of a text. It keeps the files from casual editing, and no secrets.
///
/// It has no state, so its operations need no instance and work during shutdown too.
class GameEngineCrypt : public GameEngineSingleton<GameEngineCrypt> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineCrypt"};

    /// Nothing on any failure.
    static std::optional<Bytes> encrypt(std::string_view toEncrypt, std::string_view key);
    static std::optional<std::string> decrypt(std::span<const std::byte> toEncryptArray,
                                              std::string_view key);

    static std::string ToBase64(std::string_view text);
    /// White space is skipped. Nothing when the rest is not Base64.
    static std::optional<std::string> FromBase64(std::string_view base64Text);
};

}  // namespace dravelin
