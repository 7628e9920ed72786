/*
 * Keeps a text component's layout up to date and draws it into the world. One layout is held at
 * the authored size, for the bounds and for noticing changes, and a second at the size the text
 * covers on screen, which is drawn when the two sizes differ. Both are checked against the values
 * they were made from when they are needed, so setting a field reshapes nothing by itself.
 */
#include "engine/text/text_mesh.h"

#include <cmath>

#include "engine/render/draw_context.h"

namespace eng {

ENG_COMPONENT(TextMesh)

namespace {
// Exists for its initialiser, which registers the enum names; the second set is registered only
// when the first call returns true.
const bool kEnums =
    RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                              {"UpperCenter", TextAnchor::UpperCenter},
                              {"UpperRight", TextAnchor::UpperRight},
                              {"MiddleLeft", TextAnchor::MiddleLeft},
                              {"MiddleCenter", TextAnchor::MiddleCenter},
                              {"MiddleRight", TextAnchor::MiddleRight},
                              {"LowerLeft", TextAnchor::LowerLeft},
                              {"LowerCenter", TextAnchor::LowerCenter},
                              {"LowerRight", TextAnchor::LowerRight}}) &&
    RegisterEnum<TextAlignment>(
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});

// wrapWidth is left out because Style never sets it. A field newly set in Style has to be compared
// here too, or changing it would not reshape the text.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.color == b.color && a.bold == b.bold &&
           a.alignment == b.alignment && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.scale == b.scale;
}

// A w x h block in local units placed so its anchor point is the origin.
void AnchoredBox(TextAnchor anchor, float w, float h, float& x0, float& y0, float& x1, float& y1) {
    // With MiddleCenter, a 4 x 2 block runs from (-2, -1) to (2, 1).
    Vec2 f = AnchorFraction(anchor);
    x0 = -f.x * w, x1 = x0 + w;
    y0 = -f.y * h, y1 = y0 + h;
}
}  // namespace

TextStyle TextMesh::Style() const {
    TextStyle s;
    s.font = font ? font.value() : Font::Default();
    s.fontSize = fontSize;
    // Alpha is applied when drawing, so a fade does not re-render glyphs.
    s.color = {color->r, color->g, color->b, 1};
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    return s;
}

// The returned reference is to a member, so its contents change when a later call reshapes the
// text.
const TextLayout& TextMesh::layout() const {
    TextStyle st = Style();
    if (!shaped_ || shapedText_ != text || !SameStyle(st, shapedStyle_)) {
        layout_ = TextLayout::Shape(text.value(), st);
        shapedText_ = text;
        shapedStyle_ = st;
        shaped_ = true;
    }
    return layout_;
}

Rect TextMesh::bounds() const {
    const TextLayout& l = layout();
    Vec3 p = gameObject() ? gameObject()->transform().position() : Vec3{};
    if (l.empty() || !gameObject()) return {p.x, p.y, 0, 0};
    // A layout 250 pixels wide at characterSize 2 is 5 units wide before the object's scale.
    float k = characterSize / 100;
    float x0, y0, x1, y1;
    AnchoredBox(anchor, l.width() * k, l.height() * k, x0, y0, x1, y1);
    Vec3 c[4];
    render::PlaceCorners(gameObject()->transform(), x0, y0, x1, y1, c);
    return render::BoundsOf(c);
}

void TextMesh::Draw(DrawContext& ctx) {
    const TextLayout& l = layout();
    if (l.empty() || color->a <= 0 || characterSize <= 0) return;
    // Glyphs at the size they cover on screen, drawn one texture pixel to
    // one screen pixel: sharp at any zoom, and no resampling each frame.
    // The block is anchored where the authored-size one would be.
    Vec3 scale = gameObject()->transform().lossyScale();
    float sx = std::abs(scale.x), sy = std::abs(scale.y);
    if (sx <= 0 || sy <= 0) return;
    // Screen pixels per layout pixel. With ppu 50, characterSize 4 and scale 1 this is 2, so a
    // fontSize of 32 is shaped at 64.
    float onScreen = ctx.ppu * characterSize / 100 * sy;
    const TextLayout* drawn = &l;
    if (std::abs(onScreen - 1) > 1e-3f) {
        // The authored layout's key covers the text and its style, so the key and the scale
        // together tell whether this layout is stale.
        if (drawScale_ != onScreen || drawKey_ != l.key()) {
            TextStyle st = Style();
            st.scale = onScreen;
            drawLayout_ = TextLayout::Shape(text.value(), st);
            drawScale_ = onScreen;
            drawKey_ = l.key();
        }
        drawn = &drawLayout_;
    }
    std::shared_ptr<Texture> tex = drawn->Render();
    if (!tex) return;
    float x0, y0, x1, y1;
    // Divides by the object's scale because the transform applies it again: 200 texture pixels at
    // ppu 50 and scale 2 give a box of 2 units, which covers 4 units, or 200 pixels.
    AnchoredBox(anchor, tex->width() / (ctx.ppu * sx), tex->height() / (ctx.ppu * sy), x0, y0, x1, y1);
    Rect all(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    ctx.Image(*tex, all, gameObject()->transform(), x0, y0, x1, y1, false, false, {1, 1, 1, color->a});
}

}  // namespace eng
