// Decoded pictures own the decoder's buffer instead of a copy of it: the
// pixels must be the ones a plain conversion to RGBA gives, whatever the
// file's own format, and the buffer must be freed exactly once.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "render_fixture.h"

#include "engine/render/texture.h"

using namespace eng;

namespace {

// What the file decodes to through SDL alone: loaded, converted to RGBA,
// rows copied out.
std::vector<uint8_t> ReferencePixels(const std::string& file, bool svg, int svgWidth, int svgHeight) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* loaded = svg ? IMG_LoadSizedSVG_RW(rw, svgWidth, svgHeight) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<uint8_t> out(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, rgba->w * 4);
    SDL_FreeSurface(rgba);
    return out;
}

// A picture with colour, alpha and odd sizes, saved from a surface of
// `format` (RGBA, RGB, ARGB) so the decoder hands back surfaces of each kind.
void SavePng(const std::string& file, Uint32 format, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 11), p[2] = 90;
            p[3] = static_cast<uint8_t>((x + y) % 3 ? 255 : 60);
        }
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, format, 0);
    SDL_FreeSurface(s);
    IMG_SavePNG(out, file.c_str());
    SDL_FreeSurface(out);
}

class PicturePixels : public render_test::RenderTest {};

TEST_F(PicturePixels, DecodedPicturesHaveThePixelsOfAPlainConversionInEveryFormat) {
    Image jpegSource(24, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) jpegSource.SetPixel(x, y, {x / 24.0f, y / 16.0f, 0.3f, 1});
    struct Case {
        const char* file;
        Uint32 pngFormat;  // 0: `bytes` are the file
        std::string bytes;
        int svgWidth = 0, svgHeight = 0;  // rasterised at twice its size
    };
    const Case cases[] = {
        {"art/rgba.png", SDL_PIXELFORMAT_RGBA32, "", 0, 0},
        {"art/rgb.png", SDL_PIXELFORMAT_RGB24, "", 0, 0},
        {"art/argb.png", SDL_PIXELFORMAT_ARGB8888, "", 0, 0},
        {"art/photo.jpg", 0, jpegSource.EncodeJPG(90), 0, 0},
        {"art/drawing.svg", 0,
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="61" height="23" viewBox="0 0 61 23">
  <circle cx="20" cy="11" r="9" fill="#ff8000" fill-opacity="0.6"/><rect x="33" y="2" width="25" height="19" fill="#008080"/>
</svg>)",
         122, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string full = assets.path() + "/" + c.file, error;
        assets.Write(c.file, c.bytes);
        if (c.pngFormat) SavePng(full, c.pngFormat, 33 - static_cast<int>(&c - cases), 17);
        bool svg = c.svgWidth > 0;
        std::optional<Image> got = ReadPictureFile(full, svg ? 2.0f : 1.0f, error);
        ASSERT_TRUE(got) << error;
        std::vector<uint8_t> want = ReferencePixels(full, svg, c.svgWidth, c.svgHeight);
        ASSERT_EQ(got->pixels.size(), want.size());
        EXPECT_EQ(std::memcmp(got->pixels.data(), want.data(), want.size()), 0);
        // A copy is its own: changing it leaves the decoded one alone.
        Image copy = *got;
        copy.pixels[0] ^= 0xff;
        EXPECT_NE(copy.pixels[0], got->pixels[0]);
    }
}

TEST(PixelBytesOwnership, AdoptedBytesAreReleasedOnceAndCopiesAreDeep) {
    static int releases = 0;
    releases = 0;
    uint8_t buffer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    auto release = [](void* owner) {
        ++releases;
        EXPECT_EQ(static_cast<uint8_t*>(owner)[0], 1);
    };
    {
        PixelBytes a = PixelBytes::Adopt(buffer, sizeof buffer, buffer, release);
        PixelBytes b = a;  // a copy of its own
        EXPECT_EQ(b, a);
        EXPECT_NE(b.data(), a.data());
        PixelBytes c = std::move(a);  // the same buffer, owned once
        EXPECT_TRUE(a.empty());
        EXPECT_EQ(c.data(), buffer);
        c = PixelBytes(4);  // gives the adopted buffer back
        EXPECT_EQ(releases, 1);
        EXPECT_EQ(c.size(), 4u);
        EXPECT_EQ(c[0] | c[1] | c[2] | c[3], 0);
    }
    EXPECT_EQ(releases, 1);
}

}  // namespace
