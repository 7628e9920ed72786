/*
 * Works out what images and text look like when drawn: their final colour, the rectangle a sprite
 * lands in and the shaped layout of a text. Shaping is cached against the values it was made from,
 * so asking again with nothing changed returns the stored layout. During static initialisation the
 * code also registers names for scene data and the bindings through which animation tracks read
 * and write colours, alphas and sprites.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_bindings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng {

static const bool kImageType = Registry::Add<UiImage>("Image");
static const bool kWrapModes =
    RegisterEnum<HorizontalWrapMode>({{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
ENG_COMPONENT(Text)

Color Graphic::drawColor() const {
    // Group alpha scales only the alpha channel: colour alpha 0.8, tint alpha 0.5 and group alpha
    // 0.5 draw at 0.2.
    float a = ui::GroupAlpha(gameObject());
    return {color->r * stateTint->r, color->g * stateTint->g, color->b * stateTint->b, color->a * stateTint->a * a};
}

Rect UiImage::DrawRect(const Rect& r) const {
    // An empty sprite rectangle has no aspect to keep, and would divide by zero below.
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) return r;
    // The smaller ratio fits both ways: a 200x100 sprite in a 100x100 rectangle gets 0.5, so it
    // draws 100x50, raised by 25.
    float s = std::min(r.width / sprite->rect.width, r.height / sprite->rect.height);
    float w = sprite->rect.width * s, h = sprite->rect.height * s;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

namespace {
// Lines line up on the side the text is anchored to.
TextAlignment AlignmentOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return TextAlignment::Center;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return TextAlignment::Right;
        default: return TextAlignment::Left;
    }
}
}  // namespace

const TextLayout& Text::LayoutAt(float scale, float widthPixels) const {
    // Whole pixels, at least 1: font size 28 at scale 1.5 is shaped at 42.
    int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    // 0 means no wrapping, so a wrapping text in a collapsed rectangle is held at 1 instead.
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1.0f, widthPixels) : 0;
    // Whatever feeds the style must be compared here and stored below, or a change to it would
    // leave the old layout showing. The stored size starts at -1, which px cannot be, so the first
    // call shapes.
    if (px != shapedSize_ || text != shapedText_ || richText != shapedRich_ || lineSpacing != shapedSpacing_ ||
        font.get() != shapedFont_ || alignment != shapedAnchor_ || wrap != shapedWrap_) {
        TextStyle style;
        style.font = font;
        style.fontSize = px;
        style.richText = richText;
        style.lineSpacing = lineSpacing;
        style.alignment = AlignmentOf(alignment);
        // White, so the drawn colour (and fades) tint it without re-shaping.
        style.color = {1, 1, 1, 1};
        style.wrapWidth = wrap;
        layout_ = TextLayout::Shape(text.value(), style);
        shapedSize_ = px;
        shapedText_ = text;
        shapedRich_ = richText;
        shapedSpacing_ = lineSpacing;
        shapedFont_ = font.get();
        shapedAnchor_ = alignment;
        shapedWrap_ = wrap;
    }
    // A reference to the cache: a later call with other values overwrites it.
    return layout_;
}

void UiImage::SetNativeSize() {
    auto* rt = GetComponent<RectTransform>();
    if (!sprite || !rt || sprite->pixelsPerUnit <= 0) return;
    // The pivot stays where it is while the anchors close up.
    Vec3 at = rt->position();
    // Moving the anchors shifts the pivot, so the position is read before and put back last. With
    // the anchors together, sizeDelta is the whole size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite->size() * 100.0f;
    rt->SetPosition(at);
}

namespace {
// Animation colour and alpha tracks reach interface graphics and groups;
// a group's alpha is the whole colour it has.
const bool kBindings = [] {
    // The reader returns false for an object without a Graphic. The writer does not check, so it
    // may run only where the reader succeeded.
    AnimBindings::AddColor({[](GameObject& go, Color& out) {
                                auto* g = go.GetComponent<Graphic>();
                                if (g) out = g->color;
                                return g != nullptr;
                            },
                            [](GameObject& go, Color c) { go.GetComponent<Graphic>()->color = c; }});
    AnimBindings::AddColor({[](GameObject& go, Color& out) {
                                auto* g = go.GetComponent<CanvasGroup>();
                                if (g) out = {1, 1, 1, g->alpha};
                                return g != nullptr;
                            },
                            [](GameObject& go, Color c) { go.GetComponent<CanvasGroup>()->alpha = c.a; }});
    AnimBindings::AddSprite([](GameObject& go, const std::string& path) {
        auto* img = go.GetComponent<UiImage>();
        if (img) img->sprite = Resources::Load<Sprite>(path);
        return img != nullptr;
    });
    return true;
}();
}  // namespace

}  // namespace eng
