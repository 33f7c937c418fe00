/*
 * Creates textures for a good, a broken and a missing picture file and compares the pixels that
 * each of them ends up with.
 */
#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include "platform/system/files.h"
#include "support/temporary_folder.h"

namespace dravelin {
namespace {

TEST(TextureFromFile, ReadsItsFileWhenFirstDrawnAndShowsNothingWhenTheFileIsBroken) {
    const TemporaryFolder folder;
    const auto shown = Texture::FromFile(folder / "news.png");
    const auto broken = Texture::FromFile(folder / "broken.png");
    const auto missing = Texture::FromFile(folder / "missing.png");

    // Written after the textures were made: nothing is read before the pixels are wanted.
    const Picture picture({3, 2}, Pixel{10, 20, 30, 255});
    // A failed write has to stop the test, because an unwritten broken file would merely repeat
    // the case of the missing one.
    ASSERT_TRUE(ReplaceFile(folder / "news.png", EncodePng(picture)));
    ASSERT_TRUE(ReplaceFile(folder / "broken.png", AsBytes("not a picture")));

    EXPECT_EQ(shown->Pixels().pixels, picture.pixels);
    for (const auto& texture : {broken, missing}) {
        // Both failures end in the same single default pixel, so a caller gets a valid size and no
        // error.
        EXPECT_EQ(texture->Size(), Vec2i(1, 1));
        EXPECT_EQ(texture->Pixels().At(0, 0), Pixel{});
    }
}

}  // namespace
}  // namespace dravelin
