/*
 * Gives access to single pixels of an RGBA buffer and turns the buffer into PNG or JPEG bytes and
 * back through SDL_image. Encoding wraps the pixels in a surface without copying them and saves
 * into a string through an in-memory stream. Decoding judges the header first, and only then lets
 * SDL_image build a surface, whose pixels ImageFromSurface hands over to the Image. Failures come
 * back as an empty string or an empty optional with a reason.
 */
#include "engine/render/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/platform/log.h"
#include "engine/render/device.h"
#include "engine/render/picture_header.h"

namespace eng {

namespace {

// An SDL stream that appends what is written to a string.
SDL_RWops* StringWriter(std::string& out) {
    // The stream points at `out`, which must outlive it. The write position is an integer kept in
    // the data2 pointer, so no separate state needs allocating.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->hidden.unknown.data2 = nullptr;  // write position
    rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<std::string*>(c->hidden.unknown.data1)->size(); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        auto* s = static_cast<std::string*>(c->hidden.unknown.data1);
        Sint64 pos = reinterpret_cast<intptr_t>(c->hidden.unknown.data2);
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? pos : static_cast<Sint64>(s->size());
        Sint64 next = base + offset;
        // Seeking past the end is allowed; the next write fills the gap with zero bytes when it
        // resizes the string.
        if (next < 0) return -1;
        c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(next));
        return next;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        auto* s = static_cast<std::string*>(c->hidden.unknown.data1);
        size_t pos = static_cast<size_t>(reinterpret_cast<intptr_t>(c->hidden.unknown.data2));
        size_t len = size * n;
        // Grows but never shrinks: after a seek back to 8 in a string of 100 bytes, writing 4
        // overwrites bytes 8 to 11 and the size stays 100.
        if (s->size() < pos + len) s->resize(pos + len);
        std::memcpy(s->data() + pos, p, len);
        c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(pos + len));
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int {
        // Frees just the stream; the string belongs to the caller.
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

SDL_Surface* WrapPixels(const Image& img) {
    // The surface borrows the pixels, so the image must outlive it and stay unchanged meanwhile.
    // The const_cast is there for SDL's signature; the encoders here only read.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.pixels.data()), img.width, img.height, 32,
                                              img.width * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Widened to size_t before multiplying so that large images do not overflow int. In an image
    // 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    using render::ToByte;
    p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
}

bool Image::AllOpaque() const {
    if (empty()) return false;
    for (size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 255) return false;
    return true;
}

std::string Image::EncodePNG() const {
    std::string out;
    if (empty()) {
        Log::Error("Image: nothing to encode (empty image)");
        return out;
    }
    SDL_Surface* s = WrapPixels(*this);
    SDL_RWops* rw = s ? StringWriter(out) : nullptr;
    // The 1 makes SDL_image close the stream, so it is not closed again here.
    if (!rw || IMG_SavePNG_RW(s, rw, 1) != 0) {
        Log::Error(std::string("Image: PNG encoding failed: ") + SDL_GetError());
        // Part of the file may have been written already, and callers recognise failure by an
        // empty string.
        out.clear();
    }
    SDL_FreeSurface(s);
    return out;
}

std::string Image::EncodeJPG(int quality) const {
    std::string out;
    if (empty()) {
        Log::Error("Image: nothing to encode (empty image)");
        return out;
    }
    SDL_Surface* s = WrapPixels(*this);
    SDL_Surface* rgb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
    SDL_RWops* rw = rgb ? StringWriter(out) : nullptr;
    // Out-of-range quality is pulled to the nearest limit: 0 becomes 1 and 250 becomes 100.
    if (!rw || IMG_SaveJPG_RW(rgb, rw, 1, std::clamp(quality, 1, 100)) != 0) {
        Log::Error(std::string("Image: JPEG encoding failed: ") + SDL_GetError());
        out.clear();
    }
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(s);
    return out;
}

// Takes ownership of `s` on every path: it is freed after a conversion or kept alive behind the
// image's pixels, so the caller must not use or free it. For a null surface the reason comes from
// SDL_GetError, so call this right after the load.
std::optional<Image> render::ImageFromSurface(SDL_Surface* s, std::string& error) {
    if (!s) {
        error = std::string("not a readable image: ") + SDL_GetError();
        return std::nullopt;
    }
    // Already RGBA in rows without padding (an SVG raster, most PNGs): the
    // image takes the surface's pixels over, without a copy. Else one
    // conversion, whose result is taken over.
    auto tight = [](SDL_Surface* x) {
        // A row 5 pixels wide must take exactly 20 bytes, because Image indexes pixels with no
        // allowance for padding.
        return x->format->format == SDL_PIXELFORMAT_RGBA32 && x->pitch == x->w * 4 && !SDL_MUSTLOCK(x);
    };
    SDL_Surface* rgba = s;
    if (!tight(s)) {
        rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba || !tight(rgba)) {
            error = std::string("pixel conversion failed: ") + SDL_GetError();
            SDL_FreeSurface(rgba);
            return std::nullopt;
        }
    }
    Image img;
    img.width = rgba->w;
    img.height = rgba->h;
    // The surface still owns this memory, so it is not freed here but by the function passed
    // along. Since the rows are tight, height * pitch equals width * height * 4.
    img.pixels = PixelBytes::Adopt(static_cast<uint8_t*>(rgba->pixels), static_cast<size_t>(rgba->h) * rgba->pitch,
                                   rgba, [](void* surface) { SDL_FreeSurface(static_cast<SDL_Surface*>(surface)); });
    return img;
}

std::string Image::SizeProblem(double width, double height) {
    if (width <= kMaxSide && height <= kMaxSide) return {};
    auto side = [](double v) {
        // Rounded up so that 8192.4 is reported as 8193 and not as the permitted 8192. Huge values
        // are put in words, as converting them to long long could overflow.
        return v < 1e12 ? std::to_string(static_cast<long long>(std::ceil(v))) : std::string("over 10^12");
    };
    return "the picture is " + side(width) + " x " + side(height) + " pixels, more than " + std::to_string(kMaxSide) +
           " a side";
}

std::optional<Image> Image::Decode(std::string_view bytes, std::string* error) {
    // What the header says decides whether the decoder may run at all.
    auto refusal = [&]() -> std::string {
        if (bytes.empty()) return "no bytes";
        render::PictureHeader head = render::ReadPictureHeader(bytes);
        if (head.format == render::PictureFormat::Unknown) return "not a PNG or JPEG picture";
        if (head.width <= 0 || head.height <= 0) return "the picture's header states no size";
        // SDL_RWFromConstMem takes the length as an int.
        if (bytes.size() > static_cast<size_t>(INT32_MAX)) return "the file is too large";
        return SizeProblem(head.width, head.height);
    };
    std::string why = refusal();
    std::optional<Image> img;
    if (why.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // A null stream or a failed load both arrive as a null surface, which ImageFromSurface
        // turns into the message in `why`.
        img = render::ImageFromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, why);
    }
    // On success `*error` is left as the caller had it.
    if (!img && error) *error = why;
    return img;
}

}  // namespace eng
