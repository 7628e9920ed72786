#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/anim/anim_bindings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng {

static const bool kImageType = Registry::Add<UiImage>("Image");
static const bool kWrapModes =
    RegisterEnum<HorizontalWrapMode>({{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
ENG_COMPONENT(Text)

Color Graphic::drawColor() const {
    float a = ui::GroupAlpha(gameObject());
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * a};
}

Rect UiImage::DrawRect(const Rect& r) const {
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) return r;
    float s = std::min(r.width / sprite->rect.width, r.height / sprite->rect.height);
    float w = sprite->rect.width * s, h = sprite->rect.height * s;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

void UiImage::SetNativeSize() {
    auto* rt = GetComponent<RectTransform>();
    if (!sprite || !rt || sprite->pixelsPerUnit <= 0) return;
    // The pivot stays where it is while the anchors close up.
    Vec3 at = rt->position();
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite->size() * 100.0f;
    rt->SetPosition(at);
}

namespace {
// Animation colour and alpha tracks reach interface graphics and groups;
// a group's alpha is the whole colour it has.
const bool kBindings = [] {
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
