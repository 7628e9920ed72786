/*
 * Sizes one UTF-8 sequence from its lead byte and checks the bytes after it; the validity check
 * walks a text by those lengths, while shortening looks only at byte patterns.
 */
#include "engine/platform/utf8.h"

namespace eng {

size_t Utf8SequenceLength(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    if (i >= s.size()) return 0;
    unsigned char c = at(i);
    if (c < 0x80) return 1;
    size_t n;
    // The lead byte can narrow the second byte's range: E0 9F 80 gives 0, since after 0xE0 the
    // second byte starts at 0xA0.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else return 0;
    if (i + n > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = Utf8SequenceLength(s, i);
        if (!n) return false;
        i += n;
    }
    return true;
}

std::string ShortenUtf8(std::string_view s, size_t max) {
    if (s.size() <= max) return std::string(s);
    // Steps back off continuation bytes: "aé" (3 bytes) with max 2 gives "a...".
    size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return std::string(s.substr(0, cut)) + "...";
}

}  // namespace eng
