#include "platform/formats/picture_header.h"

#include <string_view>

#include "platform/system/files.h"

namespace dravelin {
namespace {

constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

// A chunk is four bytes of length, four of type, its data, and four of checksum.
std::optional<PictureHeader> ReadPng(std::string_view chunks) {
    constexpr std::size_t kFraming = 12;
    std::optional<PictureHeader> header;
    while (chunks.size() >= kFraming) {
        const std::size_t length = BigEndian(chunks.substr(0, 4));
        if (length > chunks.size() - kFraming) break;
        const std::string_view type = chunks.substr(4, 4);
        const std::string_view data = chunks.substr(8, length);
        if (!header) {
            if (type != "IHDR" || length < 8) break;
            header = {PictureFormat::Png, BigEndian(data.substr(0, 4)),
                      BigEndian(data.substr(4, 4))};
        }
        if (type == "IEND") return header;
        chunks.remove_prefix(kFraming + length);
    }
    return std::nullopt;
}

/// An escaped 0xFF, a restart or another marker that no segment follows.
bool IsBareMarker(unsigned marker) { return marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD8); }

bool IsFrameMarker(unsigned marker) {
    return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// A marker is 0xFF and a code. Most open a segment, which begins with two bytes of length.
std::optional<PictureHeader> ReadJpeg(std::string_view rest) {
    constexpr unsigned kScanMarker = 0xDA, kEndMarker = 0xD9;
    // Each scan walks the whole picture, so a small file of thousands would stall the game.
    constexpr int kMaxScans = 64;
    std::optional<PictureHeader> header;
    int scans = 0;
    while (true) {
        const std::size_t at = rest.find_first_not_of('\xFF', rest.find('\xFF'));
        if (at == rest.npos) return std::nullopt;
        const unsigned marker = BigEndian(rest.substr(at, 1));
        rest.remove_prefix(at + 1);
        if (marker == kEndMarker) return header;
        if (IsBareMarker(marker)) continue;

        const std::size_t length = BigEndian(rest.substr(0, 2));
        if (length > rest.size()) return std::nullopt;
        if (marker == kScanMarker && ++scans > kMaxScans) return std::nullopt;
        if (IsFrameMarker(marker)) {
            if (header || length < 7) return std::nullopt;
            header = {PictureFormat::Jpeg, BigEndian(rest.substr(5, 2)),
                      BigEndian(rest.substr(3, 2))};
        }
        rest.remove_prefix(length);
    }
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::span<const std::byte> file) {
    const std::string_view text = AsText(file);
    if (text.starts_with(kPngStart)) return ReadPng(text.substr(kPngStart.size()));
    if (text.starts_with(kJpegStart)) return ReadJpeg(text.substr(kJpegStart.size()));
    return std::nullopt;
}

}  // namespace dravelin
