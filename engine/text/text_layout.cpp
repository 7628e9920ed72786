/*
 * Turns a UTF-8 string and a TextStyle into positioned lines of glyph runs, then into pixels.
 * Shape splits the text into spans of one style, cuts them into breakable pieces when wrapping,
 * and measures with SDL_ttf as it fills the lines. RenderImage draws those runs into an image,
 * Render keeps the resulting textures in a map shared by all layouts, and DrawOnScreen goes
 * through Render. The key hashed in Shape ties a layout to its cached texture, so a style value
 * that changes the pixels has to go into it.
 */
#include "engine/text/text_layout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/objects/field_io.h"
#include "engine/platform/log.h"
#include "engine/render/device.h"
#include "engine/render/screen_draw.h"
#include "engine/render/texture.h"
#include "engine/routines/time.h"

namespace eng {

// Relies on the enumerators running row by row from the top, three to a row. MiddleRight is 5: 5 %
// 3 = 2 gives x 1, and 5 / 3 = 1 gives y 0.5.
Vec2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

namespace {

// The size is already scaled. The text is empty when the span carries only a line break.
struct Span {
    std::string text;
    Color color;
    int size;
    bool bold;
    bool lineBreak = false;  // a break after this span's text
};

// A font size at a scale, within what the font back end opens.
int ScaledSize(int size, float scale) { return std::clamp(static_cast<int>(std::lround(size * scale)), 1, 512); }

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte character
// counts once.
int CodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Splits text into spans of one style; tags that do not parse stay text.
std::vector<Span> Parse(std::string_view text, const TextStyle& st) {
    // Saves the whole style, but a closing tag restores only its own member. With separate stacks,
    // color and size tags may therefore close in either order.
    struct State {
        Color color;
        int size;
        bool bold;
    };
    std::vector<State> colorStack, sizeStack;
    int boldDepth = 0;
    State cur{st.color, ScaledSize(st.fontSize, st.scale), st.bold};
    std::vector<Span> out;
    std::string buf;
    // Closes the pending text in the style in force so far, so it has to run before a tag changes
    // that style. Empty text gives no span unless a break is wanted, which is how blank lines
    // survive.
    auto flush = [&](bool brk) {
        if (!buf.empty() || brk) out.push_back({buf, cur.color, cur.size, cur.bold || boldDepth > 0, brk});
        buf.clear();
    };
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '\n') {
            flush(true);
            ++i;
            continue;
        }
        if (c == '<' && st.richText) {
            // In "1 < 2 <b>" the first '<' reaches to the only '>' and does not parse, so just
            // that character is kept as text and the scan goes on to find the real tag.
            size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, end - i - 1);
                bool ok = true;
                Color col;
                if (tag == "b") {
                    flush(false);
                    // Counts the nesting, so bold ends with the outermost closing tag; a bold base
                    // style stays bold regardless.
                    ++boldDepth;
                } else if (tag == "/b" && boldDepth > 0) {
                    flush(false);
                    --boldDepth;
                } else if (tag.starts_with("color=#") && detail::ParseHexColor(tag.substr(7), col)) {
                    flush(false);
                    colorStack.push_back(cur);
                    // Tag colours keep the base alpha's fade.
                    cur.color = {col.r, col.g, col.b, col.a * st.color.a};
                } else if (tag == "/color" && !colorStack.empty()) {
                    flush(false);
                    cur.color = colorStack.back().color;
                    colorStack.pop_back();
                } else if (tag.starts_with("size=") && tag.size() > 5 &&
                           tag.find_first_not_of("0123456789", 5) == std::string_view::npos && tag.size() <= 8) {
                    // The condition admits one to three digits, so stoi can neither throw nor
                    // overflow. ScaledSize clamps the rest: size=999 at scale 1 opens at 512.
                    flush(false);
                    sizeStack.push_back(cur);
                    cur.size = ScaledSize(std::stoi(std::string(tag.substr(5))), st.scale);
                } else if (tag == "/size" && !sizeStack.empty()) {
                    flush(false);
                    cur.size = sizeStack.back().size;
                    sizeStack.pop_back();
                } else ok = false;
                if (ok) {
                    i = end + 1;
                    continue;
                }
            }
        }
        buf += c;
        ++i;
    }
    flush(false);
    return out;
}

// Decodes the UTF-8 code point at s[i] and advances i (bad bytes count as one).
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = s[i];
    // The high bits of the first byte tell how many continuation bytes follow: 110 means one, 1110
    // two, 11110 three. Other bytes stand alone.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
    // Keeps the payload bits of the first byte. For a three-byte form 0x3F >> 2 leaves the low
    // four, and E4 B8 AD becomes U+4E2D.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    // i moves by at least one byte whatever the input, so the loops that call this come to an end.
    size_t start = i++;
    for (int k = 0; k < extra && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++k, ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    if (i - start != static_cast<size_t>(extra) + 1) cp = c;  // truncated sequence
    return cp;
}

// Scripts written without spaces: a line may break before or after any of
// their characters.
bool BreaksAnywhere(uint32_t cp) {
    // Unicode ranges in order: radicals, kana and ideographs; Hangul syllables; compatibility
    // ideographs; half-width and full-width forms; the supplementary ideographs.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Punctuation that must not start a line (it stays with what it closes).
bool ClosesSomething(uint32_t cp) {
    // Besides ASCII and full-width punctuation, this lists closing quotes, the ellipsis, and the
    // long-vowel and repeat marks, which belong to the character before them.
    switch (cp) {
        case ',':
        case '.':
        case '!':
        case '?':
        case ';':
        case ':':
        case ')':
        case ']':
        case '}':
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF1B:
        case 0xFF1A:
        case 0xFF09:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x300B:
        case 0x3009:
        case 0x2019:
        case 0x201D:
        case 0x2026:
        case 0x30FC:
        case 0x3005:
        case 0x309D:
        case 0x30FD: return true;
        default: return false;
    }
}

// The text cut where a line may break; each piece keeps its trailing spaces.
std::vector<std::string_view> BreakPieces(std::string_view text) {
    // The pieces are views into the caller's text, which must outlive them, and joined together
    // they give it back whole. "ab, cd" becomes "ab, " and "cd".
    std::vector<std::string_view> out;
    size_t start = 0, i = 0;
    uint32_t prev = 0;
    while (i < text.size()) {
        size_t at = i;
        uint32_t cp = NextCodePoint(text, i);
        // The test at > start keeps pieces from being empty. A closing mark stays with the piece
        // before it even after an ideograph, where a break would otherwise be allowed.
        bool breakBefore = at > start && !ClosesSomething(cp) &&
                           ((prev == ' ' && cp != ' ') || BreaksAnywhere(cp) || BreaksAnywhere(prev));
        if (breakBefore) {
            out.push_back(text.substr(start, at - start));
            start = at;
        }
        prev = cp;
    }
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

// Trims one end only. Shape trims the back to measure and the front when a piece opens a wrapped
// line; a string of nothing but spaces becomes empty.
std::string_view TrimSpaces(std::string_view s, bool leading) {
    if (leading) {
        size_t n = s.find_first_not_of(' ');
        return n == std::string_view::npos ? std::string_view() : s.substr(n);
    }
    size_t n = s.find_last_not_of(' ');
    return n == std::string_view::npos ? std::string_view() : s.substr(0, n + 1);
}

// The multiplication makes the result depend on the order of the values, not only on which values
// are mixed in.
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }
uint64_t HashBytes(uint64_t h, std::string_view s) {
    for (unsigned char c : s) h = Mix(h, c);
    return h;
}
// A character the font cannot draw would show as an empty box: say so,
// once for each font and character.
void ReportMissingGlyphs(const Font& font, TTF_Font* f, std::string_view text) {
    static std::set<std::pair<const Font*, uint32_t>> reported;
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {  // every font has ASCII
            ++i;
            continue;
        }
        uint32_t cp = NextCodePoint(text, i);
        // The font is asked first, so only missing characters enter the set, and insert then tells
        // whether this one is new.
        if (TTF_GlyphIsProvided32(f, cp) || !reported.insert({&font, cp}).second) continue;
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
        Log::Warning(std::string("Font: ") + font.file() + " has no glyph for " + hex);
    }
}

uint64_t HashFloat(uint64_t h, float f) {
    // Hashes the bits, because converting to an integer would drop the fraction and make 1.25 and
    // 1.5 hash alike.
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return Mix(h, bits);
}

}  // namespace

// Fills lines greedily: pieces are added until the next one would pass the wrap width, then the
// line is closed. Without a font, or with a size of zero or less, the layout stays empty but still
// has a key.
TextLayout TextLayout::Shape(std::string_view text, const TextStyle& style) {
    TextLayout L;
    L.style_ = style;
    if (!L.style_.font) L.style_.font = Font::Default();
    const Font* font = L.style_.font.get();
    uint64_t h = HashBytes(1469598103934665603ull, text);
    // The font counts by its address, taken after the default was filled in, so a null font and
    // the default passed explicitly give the same key.
    h = Mix(h, reinterpret_cast<uintptr_t>(font));
    h = Mix(h, style.fontSize), h = Mix(h, style.bold), h = Mix(h, static_cast<int>(style.alignment));
    h = Mix(h, style.richText);
    // Leaving one of these out would let layouts that look different share a cached texture.
    for (float f :
         {style.color.r, style.color.g, style.color.b, style.color.a, style.lineSpacing, style.scale, style.wrapWidth})
        h = HashFloat(h, f);
    L.key_ = h;
    if (!font || style.fontSize <= 0) return L;
    if (auto* f = static_cast<TTF_Font*>(font->Native(ScaledSize(style.fontSize, style.scale), style.bold)))
        ReportMissingGlyphs(*font, f, text);

    TextLine line;
    const float wrap = style.wrapWidth;
    // The copy is needed because SDL_ttf expects a zero-terminated string, which a view does not
    // promise.
    auto measure = [](TTF_Font* f, std::string_view text) {
        int w = 0, hh = 0;
        TTF_SizeUTF8(f, std::string(text).c_str(), &w, &hh);
        return static_cast<float>(w);
    };
    // Finishes the current line, stacks it below the earlier ones and starts a new one. L.height_
    // is the top of the line being closed until that line's own height is added.
    auto endLine = [&] {
        if (line.height == 0) {  // an empty line keeps the base line height
            if (auto* f = static_cast<TTF_Font*>(font->Native(ScaledSize(style.fontSize, style.scale), style.bold))) {
                line.height = TTF_FontLineSkip(f) * style.lineSpacing;
                line.ascent = static_cast<float>(TTF_FontAscent(f));
            }
        }
        // A wrapped line does not count the spaces it broke at.
        if (wrap > 0 && !line.runs.empty()) {
            GlyphRun& last = line.runs.back();
            std::string_view kept = TrimSpaces(last.text, false);
            if (kept.size() != last.text.size()) {
                // The glyph counts and the width shrink together with the text, so they keep
                // describing what is drawn: "ab " goes from 3 glyphs to 2.
                int dropped = CodePoints(std::string_view(last.text).substr(kept.size()));
                last.glyphs -= dropped;
                L.glyphs_ -= dropped;
                last.text.resize(kept.size());
                if (auto* f = static_cast<TTF_Font*>(font->Native(last.fontSize, last.bold)))
                    last.width = measure(f, last.text);
                line.width = last.x + last.width;
            }
        }
        line.y = L.height_;
        L.height_ += line.height;
        L.width_ = std::max(L.width_, line.width);
        L.lines_.push_back(std::move(line));
        // The move takes the runs but only copies the numbers; without this reset the next line
        // would start with the old width and height.
        line = TextLine{};
    };
    // Adds text of one style to the line, joining the previous run when the
    // style matches so kerning stays whole.
    auto add = [&](const Span& s, TTF_Font* f, std::string_view text) {
        if (text.empty()) return;
        bool join = !line.runs.empty() && line.runs.back().color == s.color && line.runs.back().fontSize == s.size &&
                    line.runs.back().bold == s.bold;
        if (!join) line.runs.push_back(GlyphRun{"", s.color, s.size, s.bold, line.width, 0, 0});
        GlyphRun& run = line.runs.back();
        run.text += text;
        // Measures the joined text as a whole, since the sum of two separate widths can miss the
        // kerning at the seam. The line's width is then set from the run instead of being
        // increased.
        run.width = measure(f, run.text);
        int glyphs = CodePoints(text);
        run.glyphs += glyphs;
        L.glyphs_ += glyphs;
        line.width = run.x + run.width;
        line.height = std::max(line.height, TTF_FontLineSkip(f) * style.lineSpacing);
        line.ascent = std::max(line.ascent, static_cast<float>(TTF_FontAscent(f)));
    };
    for (Span& s : Parse(text, L.style_)) {
        // f is null for a bare line break or a size that does not open; the break at the end of
        // the loop still takes effect.
        auto* f = s.text.empty() ? nullptr : static_cast<TTF_Font*>(font->Native(s.size, s.bold));
        if (f && wrap <= 0) add(s, f, s.text);
        if (f && wrap > 0) {
            for (std::string_view piece : BreakPieces(s.text)) {
                // Trailing spaces are left out of the test: with a wrap width of 100, a line of 60
                // still takes a word of 40 followed by a space. An empty line is not closed here,
                // so a piece that is too wide adds no blank line.
                if (line.width > 0 && line.width + measure(f, TrimSpaces(piece, false)) > wrap) {
                    endLine();
                    // A span can begin with spaces of its own, which would indent the wrapped
                    // line.
                    piece = TrimSpaces(piece, true);
                }
                if (line.width == 0 && measure(f, TrimSpaces(piece, false)) > wrap) {
                    // A word wider than the whole line breaks between letters.
                    for (size_t i = 0; i < piece.size();) {
                        size_t at = i;
                        NextCodePoint(piece, i);
                        std::string_view ch = piece.substr(at, i - at);
                        // A space may overhang, as endLine trims it. Requiring some width first
                        // means that a wrap width narrower than one character still puts a
                        // character on the line.
                        if (line.width > 0 && ch != " " && line.width + measure(f, ch) > wrap) endLine();
                        add(s, f, ch);
                    }
                    continue;
                }
                add(s, f, piece);
            }
        }
        if (s.lineBreak) endLine();
    }
    // Closes the last line. After a final line break that line is empty, so "a\n" has two lines.
    endLine();
    float a = style.alignment == TextAlignment::Left ? 0 : style.alignment == TextAlignment::Center ? 0.5f : 1;
    // Has to wait until the widest line is known. In a layout 200 wide, a centred line of 120
    // starts at 40.
    for (auto& ln : L.lines_) ln.x = (L.width_ - ln.width) * a;
    if (L.glyphs_ == 0) L.width_ = 0;  // only breaks: nothing to see
    return L;
}

// Reads the finished lines, so breaks made by wrapping also appear as '\n' and the spaces trimmed
// there are gone.
std::string TextLayout::plainText() const {
    std::string s;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) s += '\n';
        for (auto& r : lines_[i].runs) s += r.text;
    }
    return s;
}

// A 100 x 40 layout anchored MiddleCenter at (300, 200) has its top left at (250, 220).
Vec2 TextLayout::TopLeftFor(Vec2 at, TextAnchor anchor) const {
    Vec2 f = AnchorFraction(anchor);
    return {at.x - f.x * width_, at.y + (1 - f.y) * height_};
}

// Has SDL_ttf draw the runs in white and reads only the alpha as coverage, to which each run's own
// colour is applied. The size rounds up so that a fractional width does not lose its last column.
Image TextLayout::RenderImage() const {
    int w = static_cast<int>(std::ceil(width_)), h = static_cast<int>(std::ceil(height_));
    if (w <= 0 || h <= 0 || !style_.font) return {};
    Image img(w, h);
    for (auto& ln : lines_) {
        for (auto& run : ln.runs) {
            auto* f = static_cast<TTF_Font*>(style_.font->Native(run.fontSize, run.bold));
            if (!f) continue;
            std::string why;
            std::optional<Image> glyphs = render::ImageFromSurface(
                TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255}), why);
            if (!glyphs) continue;
            // Runs of one line share its baseline.
            int ox = static_cast<int>(std::lround(ln.x + run.x));
            // On a line with an ascent of 30, a run with an ascent of 20 starts 10 pixels lower.
            int oy = static_cast<int>(std::lround(ln.y + ln.ascent - TTF_FontAscent(f)));
            for (int y = 0; y < glyphs->height; ++y) {
                int ty = oy + y;
                // Glyph bitmaps can reach past the measured block, for instance with a lineSpacing
                // below 1; such rows and columns are skipped, not written outside the image.
                if (ty < 0 || ty >= h) continue;
                const uint8_t* src = &glyphs->pixels[static_cast<size_t>(y) * glyphs->width * 4];
                for (int x = 0; x < glyphs->width; ++x) {
                    int tx = ox + x;
                    if (tx < 0 || tx >= w) continue;
                    float sa = src[x * 4 + 3] / 255.0f * run.color.a;
                    // Also keeps oa above zero for the division below.
                    if (sa <= 0) continue;
                    uint8_t* d = &img.pixels[(static_cast<size_t>(ty) * w + tx) * 4];
                    // Blends over what earlier runs left, with alpha not multiplied into the
                    // colour: 0.5 over 0.5 gives 0.75, and the colour sum is divided by that.
                    float da = d[3] / 255.0f, oa = sa + da * (1 - sa);
                    const float rgb[3] = {run.color.r, run.color.g, run.color.b};
                    for (int k = 0; k < 3; ++k) {
                        float dc = d[k] / 255.0f;
                        float oc = (rgb[k] * sa + dc * da * (1 - sa)) / oa;
                        d[k] = render::ToByte(oc);
                    }
                    d[3] = render::ToByte(oa);
                }
            }
        }
    }
    return img;
}

namespace {
// lastFrame is renewed on each hit in Render and decides what is dropped when the cache is full.
struct CacheEntry {
    std::shared_ptr<Texture> texture;
    uint64_t lastFrame;
};
std::unordered_map<uint64_t, CacheEntry>& Cache() {
    // Built on first use, so it is ready whichever file's globals are initialised first.
    static std::unordered_map<uint64_t, CacheEntry> c;
    return c;
}
constexpr size_t kCacheLimit = 512;
}  // namespace

// Layouts with equal keys get the same texture object, so a caller must not alter it. An entry
// dropped from the cache lives on while somebody still holds the pointer.
std::shared_ptr<Texture> TextLayout::Render() const {
    if (empty()) return nullptr;
    auto& cache = Cache();
    if (auto it = cache.find(key_); it != cache.end()) {
        it->second.lastFrame = Time::frameCount;
        return it->second.texture;
    }
    Image img = RenderImage();
    if (img.empty()) return nullptr;
    if (cache.size() >= kCacheLimit) {
        // Drop what went unused longest: texts on screen are used every frame.
        std::vector<std::pair<uint64_t, uint64_t>> age;
        for (auto& [k, e] : cache) age.emplace_back(e.lastFrame, k);
        std::sort(age.begin(), age.end());
        // Dropping half at once keeps the sorting rare: 512 entries fall to 256, and 256 more fit
        // before the next pass.
        for (size_t i = 0; i < age.size() / 2; ++i) cache.erase(age[i].second);
    }
    auto tex = std::make_shared<Texture>(std::move(img));
    cache[key_] = {tex, Time::frameCount};
    return tex;
}

void ClearTextCache() { Cache().clear(); }

void TextLayout::DrawOnScreen(Vec2 topLeft, Color tint, std::optional<Rect> clip) const {
    auto tex = Render();
    if (!tex) return;
    ScreenQuad q;
    q.texture = tex.get();
    // Screen y points up and the rect starts at its lower left corner, so a top of 220 and a
    // height of 40 give y 180.
    q.rect =
        Rect(topLeft.x, topLeft.y - tex->height(), static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    q.color = tint;
    q.clip = clip;
    ScreenDraw::Quad(q);
}

}  // namespace eng
