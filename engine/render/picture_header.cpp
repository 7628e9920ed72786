/*
 * Tells PNG from JPEG by the leading bytes and reads the stated size straight from the header
 * fields. The entry point picks the format, then passes the same result to the matching reader,
 * which fills it or returns early. A recognised format can therefore still come back with both
 * sizes 0.
 */
#include "engine/render/picture_header.h"

#include <cstdint>

namespace eng::render {

namespace {

// Big-endian, so 0x05 0x00 reads as 1280. Callers check the range first, and n is at most 4.
uint32_t Big(std::string_view b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Clamps so that a huge stated size stays huge instead of turning negative.
int Side(uint32_t v) { return v > 0x7fffffff ? 0x7fffffff : static_cast<int>(v); }

void ReadPng(std::string_view b, PictureHeader& h) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return;
    h.width = Side(Big(b, 16, 4));
    h.height = Side(Big(b, 20, 4));
}

void ReadJpeg(std::string_view b, PictureHeader& h) {
    // Segments after the start marker, up to the first frame header.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return;
        unsigned char marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return;  // end, or image data before any frame
        size_t length = Big(b, at + 2, 2);
        // C4, C8 and CC sit inside the frame range but are not frame headers.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return;
            h.height = Side(Big(b, at + 5, 2));
            h.width = Side(Big(b, at + 7, 2));
            return;
        }
        if (length < 2) return;
        // The length counts its own two bytes but not the marker: length 16 advances 18.
        at += 2 + length;
    }
}

}  // namespace

PictureHeader ReadPictureHeader(std::string_view b) {
    PictureHeader h;
    if (b.starts_with("\x89PNG\r\n\x1a\n")) {
        h.format = PictureFormat::Png;
        ReadPng(b, h);
    } else if (b.size() >= 3 && b.starts_with("\xFF\xD8\xFF")) {
        h.format = PictureFormat::Jpeg;
        ReadJpeg(b, h);
    }
    return h;
}

}  // namespace eng::render
