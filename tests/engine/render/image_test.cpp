// Image encoding round trips and bad bytes.
#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "support/engine_fixture.h"

using namespace eng;

namespace {

// Dividing by the size keeps red and green below 1. Alpha alternates between 1 and 0.25 like a
// chessboard, so lost alpha or pixels shifted by one column change the result.
Image Gradient(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.SetPixel(x, y, {x / float(w), y / float(h), 0.5f, (x + y) % 2 ? 1.0f : 0.25f});
    return img;
}

TEST(Image, PngRoundTripIsExactWithAlpha) {
    Image img = Gradient(37, 21);
    std::string png = img.EncodePNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto back = Image::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 37);
    EXPECT_EQ(back->height, 21);
    // Stored pixels are compared with stored pixels, so any rounding done by SetPixel is already
    // in both sides.
    EXPECT_EQ(back->pixels, img.pixels);
}

TEST(Image, JpegRoundTripIsCloseAndOpaque) {
    Image img(32, 16);
    // Two flat halves meet at x = 16, a JPEG block boundary, and the sampled points lie well
    // inside each half, so the tolerance need not cover colours mixing at the edge.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            img.SetPixel(x, y, x < 16 ? Color{0.8f, 0.2f, 0.1f, 1} : Color{0.1f, 0.3f, 0.9f, 1});
    std::string jpg = img.EncodeJPG(97);
    ASSERT_GT(jpg.size(), 2u);
    // The cast matters where char is signed: 0xFF would otherwise compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(jpg[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpg[1]), 0xD8);
    auto back = Image::Decode(jpg);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, 32);
    ASSERT_EQ(back->height, 16);
    for (auto [x, y] : {std::pair{4, 8}, std::pair{27, 3}}) {
        Color a = img.GetPixel(x, y), b = back->GetPixel(x, y);
        EXPECT_NEAR(a.r, b.r, 0.04);
        EXPECT_NEAR(a.g, b.g, 0.04);
        EXPECT_NEAR(a.b, b.b, 0.04);
        // JPEG stores no alpha, so the decoder has to fill in full opacity.
        EXPECT_EQ(b.a, 1);
    }
}

TEST(Image, BadBytesAndEmptyImages) {
    std::string error;
    EXPECT_FALSE(Image::Decode("not an image at all", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Image::Decode(""));
    // Created before the encode call so that it catches the message logged there.
    testing_support::LogCapture log;
    EXPECT_EQ(Image().EncodePNG(), "");
    EXPECT_TRUE(log.Contains("empty image"));
}

}  // namespace
