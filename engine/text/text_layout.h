#pragma once
// Text shaping shared by world text meshes and interface texts: a string
// (with optional rich-text tags) becomes lines of glyph runs with measured
// pixel sizes, which can be rendered into a cached texture.
//
// Rich text: <color=#rrggbb> or <color=#rrggbbaa> ... </color>, <b> ... </b>,
// <size=N> ... </size>. Tags nest; an unknown or malformed tag is shown as
// text. "\n" breaks lines. With a wrap width, lines also break to fit it:
// after spaces, around Chinese, Japanese and Korean characters (never
// before closing punctuation), and inside a word only when the word alone
// is too wide. Without one (world text meshes, whose callers break lines
// themselves), nothing else breaks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/math.h"
#include "engine/render/image.h"
#include "engine/render/rect.h"
#include "engine/text/font.h"

namespace eng {

class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class TextAlignment { Left, Center, Right };

// The anchor as fractions of a box, from its bottom left (UpperLeft: 0, 1).
Vec2 AnchorFraction(TextAnchor anchor);

struct TextStyle {
    std::shared_ptr<Font> font;  // nullptr: Font::Default()
    int fontSize = 32;           // pixels
    Color color;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1;  // multiple of the font's line height
    bool richText = true;
    float scale = 1;      // multiplies every size, tags included
    float wrapWidth = 0;  // pixels (after scale); 0: no wrapping
};

struct GlyphRun {
    std::string text;  // UTF-8, tags removed
    Color color;
    int fontSize = 0;
    bool bold = false;
    float x = 0;  // from the line's left edge, pixels
    float width = 0;
    int glyphs = 0;  // code points
};

struct TextLine {
    std::vector<GlyphRun> runs;
    float x = 0;  // left edge within the layout (alignment applied)
    float y = 0;  // top edge, pixels down from the layout's top
    float width = 0;
    float height = 0;  // line height of its largest run
    float ascent = 0;
};

class TextLayout {
public:
    TextLayout() = default;
    static TextLayout Shape(std::string_view text, const TextStyle& style);

    float width() const { return width_; }  // pixels
    float height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }
    const std::vector<TextLine>& lines() const { return lines_; }
    const TextStyle& style() const { return style_; }
    int glyphCount() const { return glyphs_; }  // tags and line breaks not counted
    std::string plainText() const;              // tags removed
    bool empty() const { return glyphs_ == 0; }
    // Identity of the text and style, for caches.
    uint64_t key() const { return key_; }

    // Where the layout's top left lands when its anchor point is `at`
    // (all in screen pixels, y up).
    Vec2 TopLeftFor(Vec2 at, TextAnchor anchor) const;

    // The layout drawn into a texture (cached by key; nullptr without a
    // font or when empty).
    std::shared_ptr<Texture> Render() const;
    // Into an image, without caching.
    Image RenderImage() const;
    // Drawn on screen (inside a screen pass) with its top left corner at
    // `topLeft`; `tint` scales the layout's own colours (its alpha fades
    // the text).
    void DrawOnScreen(Vec2 topLeft, Color tint = {}, std::optional<Rect> clip = {}) const;

private:
    TextStyle style_;
    std::vector<TextLine> lines_;
    float width_ = 0, height_ = 0;
    int glyphs_ = 0;
    uint64_t key_ = 0;
};

// Drops cached text textures (tests, low memory).
void ClearTextCache();

}  // namespace eng
