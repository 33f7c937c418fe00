/*
 * Lays pictures out in a grid, cuts a piece from one, and writes one as PNG. Grid and cut share a
 * clipped paste onto opaque black, which stays wherever no source pixel lands.
 */
#include "support/pictures.h"

#include "platform/system/files.h"

namespace dravelin {
namespace {

constexpr int kGap = 4;
constexpr Pixel kGapColor{0, 0, 0, 255};

/// Puts the top left corner of `source` at `corner`, and leaves out what does not fit.
void Paste(Picture& target, const Picture& source, Vec2i corner) {
    const Vec2i from = glm::max(corner, 0);
    const Vec2i to = glm::min(corner + source.size, target.size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) target.At(x, y) = source.At(x - corner.x, y - corner.y);
    }
}

}  // namespace

Picture ContactSheet(std::span<const Picture> pictures, int columns, float scale) {
    if (pictures.empty()) return {};
    const int count = static_cast<int>(pictures.size());
    const Vec2i cell(Vec2(pictures.front().size) * scale);
    const Vec2i grid(std::min(columns, count), (count + columns - 1) / columns);
    // No gap follows the last column or row: three cells 100 wide give 3 * 104 - 4 = 308.
    Picture sheet(grid * (cell + kGap) - kGap, kGapColor);
    for (int i = 0; i < count; ++i) {
        Paste(sheet, Resized(pictures[i], cell), Vec2i(i % columns, i / columns) * (cell + kGap));
    }
    return sheet;
}

Picture Cropped(const Picture& picture, Rect area) {
    Picture part(Vec2i(area.Size()), kGapColor);
    // Rows count down from the top, `area` up from the bottom: in a picture 100 high, a top edge
    // at 90 gives -10, which skips ten rows.
    Paste(part, picture, Vec2i(-area.min.x, area.max.y - picture.size.y));
    return part;
}

void SavePng(const Picture& picture, const std::filesystem::path& path) {
    // A bare file name has an empty parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const Bytes file = EncodePng(picture);
    if (file.empty() || !ReplaceFile(path, file)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

}  // namespace dravelin
