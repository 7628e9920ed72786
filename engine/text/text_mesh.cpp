#include "engine/text/text_mesh.h"

#include <cmath>

#include "engine/render/draw_context.h"

namespace eng {

ENG_COMPONENT(TextMesh)

namespace {
const bool kEnums = RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                              {"UpperCenter", TextAnchor::UpperCenter},
                                              {"UpperRight", TextAnchor::UpperRight},
                                              {"MiddleLeft", TextAnchor::MiddleLeft},
                                              {"MiddleCenter", TextAnchor::MiddleCenter},
                                              {"MiddleRight", TextAnchor::MiddleRight},
                                              {"LowerLeft", TextAnchor::LowerLeft},
                                              {"LowerCenter", TextAnchor::LowerCenter},
                                              {"LowerRight", TextAnchor::LowerRight}}) &&
                    RegisterEnum<TextAlignment>({{"Left", TextAlignment::Left},
                                                 {"Center", TextAlignment::Center},
                                                 {"Right", TextAlignment::Right}});

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.color == b.color && a.bold == b.bold &&
           a.alignment == b.alignment && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.scale == b.scale;
}

// The text block in local units around the anchor point.
void LocalBox(const TextMesh& m, const TextLayout& l, float& x0, float& y0, float& x1, float& y1) {
    float k = m.characterSize / 100;
    float w = l.width() * k, h = l.height() * k;
    Vec2 f = AnchorFraction(m.anchor);
    x0 = -f.x * w, x1 = x0 + w;
    y0 = -f.y * h, y1 = y0 + h;
}
}  // namespace

TextStyle TextMesh::Style() const {
    TextStyle s;
    s.font = font ? font : Font::Default();
    s.fontSize = fontSize;
    // Alpha is applied when drawing, so a fade does not re-render glyphs.
    s.color = {color.r, color.g, color.b, 1};
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    return s;
}

const TextLayout& TextMesh::layout() const {
    TextStyle st = Style();
    if (!shaped_ || shapedText_ != text || !SameStyle(st, shapedStyle_)) {
        layout_ = TextLayout::Shape(text, st);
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
    float x0, y0, x1, y1;
    LocalBox(*this, l, x0, y0, x1, y1);
    Vec3 c[4];
    render::PlaceCorners(gameObject()->transform(), x0, y0, x1, y1, c);
    return render::BoundsOf(c);
}

void TextMesh::Draw(DrawContext& ctx) {
    const TextLayout& l = layout();
    if (l.empty() || color.a <= 0 || characterSize <= 0) return;
    float x0, y0, x1, y1;
    LocalBox(*this, l, x0, y0, x1, y1);
    Vec3 c[4];
    render::PlaceCorners(gameObject()->transform(), x0, y0, x1, y1, c);
    if (Rect::Intersect(render::BoundsOf(c), ctx.view).width <= 0) return;
    // Glyphs at the size they cover on screen, so text stays sharp at any
    // zoom; the block keeps the size measured at the authored font size.
    float onScreen = ctx.ppu * characterSize / 100 * std::abs(gameObject()->transform().lossyScale().y);
    float scale = std::round(onScreen * 16) / 16;  // steps, so small zoom changes reuse the texture
    std::shared_ptr<Texture> tex;
    if (std::abs(scale - 1) < 1e-3f) {
        tex = l.Render();
    } else {
        if (drawScale_ != scale || drawKey_ != l.key()) {
            TextStyle st = Style();
            st.scale = scale;
            drawLayout_ = TextLayout::Shape(text, st);
            drawScale_ = scale;
            drawKey_ = l.key();
        }
        tex = drawLayout_.Render();
    }
    if (!tex) return;
    ctx.Quad(tex.get(), c, 0, 1, 1, 0, {1, 1, 1, color.a});
}

}  // namespace eng
