/*
 * Sends generated pictures through the PNG and JPEG encoders and back, then feeds the decoder
 * files that are cut, oversized, foreign or damaged. Decoding yields either a picture or nothing,
 * and a refusal is an ordinary result that the tests check like any other. The last tests cover
 * scaling, where the pixels must be averaged and weighted by their alpha.
 */
#include "platform/formats/picture.h"

#include <gtest/gtest.h>

#include "platform/math/random.h"
#include "platform/system/files.h"

namespace dravelin {
namespace {

// Red follows the column and green the row, so a swapped axis or channel would show. At the
// default size the values stay within a byte, up to 8 * 30 = 240 and 12 * 16 = 192. Larger
// pictures wrap around, which does no harm where only their size is tested.
Picture Gradient(Vec2i size = {31, 17}) {
    Picture picture(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            picture.At(x, y) = {std::uint8_t(8 * x), std::uint8_t(12 * y), 40,
                                std::uint8_t(255 - x)};
        }
    }
    return picture;
}

TEST(Picture, SurvivesPngExactlyAndJpegClosely) {
    const Picture picture = Gradient();
    EXPECT_EQ(DecodePicture(EncodePng(picture)).value().pixels, picture.pixels);

    const Picture lossy = DecodePicture(EncodeJpeg(picture, 90)).value();
    ASSERT_EQ(lossy.size, picture.size);
    // The original pixel holds 8 * 25 = 200 and 12 * 3 = 36, and the compression may shift each by
    // up to 8.
    EXPECT_NEAR(lossy.At(25, 3).r, 200, 8);
    EXPECT_NEAR(lossy.At(25, 3).g, 36, 8);
    // JPEG stores no alpha, so the 230 of the original comes back as opaque.
    EXPECT_EQ(lossy.At(25, 3).a, 255);
}

TEST(Picture, IsRefusedWhereverItIsCut) {
    for (const Bytes& file : {EncodePng(Gradient()), EncodeJpeg(Gradient(), 75)}) {
        ASSERT_FALSE(file.empty());
        // Tries every length from nothing to one byte short. The whole file is decoded again each
        // time, so the picture has to be small.
        for (std::size_t size = 0; size < file.size(); ++size) {
            ASSERT_FALSE(DecodePicture(std::span(file).first(size))) << size;
        }
    }
}

TEST(Picture, IsRefusedWhenTooLargeOrOfAnotherFormat) {
    EXPECT_TRUE(DecodePicture(EncodePng(Gradient({Picture::kMaxSide, 1}))));
    EXPECT_FALSE(DecodePicture(EncodePng(Gradient({Picture::kMaxSide + 1, 1}))));
    EXPECT_FALSE(DecodePicture(EncodeJpeg(Gradient({1, Picture::kMaxSide + 1}), 75)));
    // A full-screen news-feed picture, and a few bytes that claim many more pixels.
    EXPECT_TRUE(DecodePicture(EncodePng(Picture({2560, 1600}))));
    // The number of pixels is limited as well as the sides: 2048 * 2048 = 4194304 is refused,
    // while the 2560 * 1600 = 4096000 above passes.
    EXPECT_FALSE(DecodePicture(EncodePng(Picture({2048, 2048}))));
    EXPECT_FALSE(DecodePicture(EncodeJpeg(Picture({Picture::kMaxSide, 1024}), 75)));
    EXPECT_FALSE(DecodePicture(AsBytes("P6 1 1 255 abc")));
    // A smaller bound, as for another player's picture.
    EXPECT_TRUE(DecodePicture(EncodePng(Picture({1024, 8})), 1024));
    EXPECT_FALSE(DecodePicture(EncodePng(Picture({8, 1025})), 1024));
}

TEST(Picture, ScrambledFilesDoNoHarm) {
    // A fixed seed damages the same bytes on every run, so a failure can be repeated.
    RandomGenerator random(5);
    for (const Bytes& whole : {EncodePng(Gradient()), EncodeJpeg(Gradient(), 75)}) {
        for (int round = 0; round < 100; ++round) {
            Bytes file = whole;
            const int at = random.Range(0, static_cast<int>(file.size()));
            file[at] = static_cast<std::byte>(random.Range(0, 256));
            // A changed byte may or may not spoil the file. Both a refusal and a picture within
            // the limit will do.
            EXPECT_LE(DecodePicture(file).value_or(Picture()).size.x, Picture::kMaxSide);
        }
    }
}

TEST(Picture, ShrinksToFitInItsProportionsAndKeepsThePixelsMean) {
    struct Case {
        Vec2i size, fitted;
    };
    // The longer side becomes 256 and the other is rounded down, 300 * 0.256 = 76.8 to 76, but
    // never below 1. A picture that already fits is not enlarged.
    for (const Case& c : {Case{{600, 300}, {256, 128}},
                          {{1024, 1024}, {256, 256}},
                          {{300, 1000}, {76, 256}},
                          {{1000, 1}, {256, 1}},
                          {{200, 100}, {200, 100}}}) {
        EXPECT_EQ(ShrunkToFit(Picture(c.size), 256).size, c.fitted) << c.size.x << "x" << c.size.y;
    }
    // Fine stripes of black and white come out grey, as a glance sees them.
    Picture stripes({1024, 4});
    for (int x = 0; x < 1024; ++x) {
        for (int y = 0; y < 4; ++y) {
            const auto shade = std::uint8_t(x % 2 ? 255 : 0);
            stripes.At(x, y) = {shade, shade, shade, 255};
        }
    }
    const Picture fitted = ShrunkToFit(stripes, 256);
    ASSERT_EQ(fitted.size, Vec2i(256, 1));
    // Each pixel covers two black and two white columns, a mean of 127.5. Picking single pixels
    // instead would give plain black or white.
    for (int x = 0; x < 256; ++x) EXPECT_NEAR(fitted.At(x, 0).r, 128, 1) << x;
}

TEST(Picture, ResizingKeepsInvisibleColourOutOfEdges) {
    Picture picture({2, 1});
    picture.pixels = {{255, 0, 0, 255}, {0, 255, 0, 0}};
    // Colours are weighted by alpha, so the invisible green adds nothing and the red stays at 255.
    // Only the alpha is a plain mean, 127.5 rounded to 128.
    EXPECT_EQ(Resized(picture, {1, 1}).At(0, 0), (Pixel{255, 0, 0, 128}));
}

}  // namespace
}  // namespace dravelin
