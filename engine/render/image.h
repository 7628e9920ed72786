#pragma once
// A plain RGBA pixel buffer (8 bits a channel, rows top to bottom, not
// premultiplied) with PNG and JPEG encoding and decoding.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/math.h"
#include "engine/render/pixel_bytes.h"

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    PixelBytes pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h)
        : width(w), height(h), pixels(w > 0 && h > 0 ? static_cast<size_t>(w) * h * 4 : 0) {}  // transparent black
    bool empty() const { return width <= 0 || height <= 0; }
    // Every pixel's alpha is full (false when empty).
    bool AllOpaque() const;

    // x from the left, y from the top. Out of range: transparent black.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);

    // Encoded file bytes; empty (and an error in the log) on failure.
    std::string EncodePNG() const;
    std::string EncodeJPG(int quality = 90) const;  // quality 1..100, alpha dropped
    // PNG or JPEG. A picture wider or taller than kMaxSide is refused from
    // the size its header states, before any decoding.
    static std::optional<Image> Decode(std::string_view bytes, std::string* error = nullptr);
    static constexpr int kMaxSide = 8192;
    // "" when a picture of this size may be decoded, else why not.
    static std::string SizeProblem(double width, double height);
};

}  // namespace eng
