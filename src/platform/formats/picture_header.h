#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace dravelin {

enum class PictureFormat { Png, Jpeg };

struct PictureHeader {
    PictureFormat format;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The size that a file declares, found without decoding it. Nothing unless its sections lead up to
/// its end mark: the decoders would make up what is missing from a file that is cut short.
std::optional<PictureHeader> ReadPictureHeader(std::span<const std::byte> file);

}  // namespace dravelin
