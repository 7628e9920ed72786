// Draws the canvases in one screen pass after the world: root canvases by
// sortingOrder, each element's graphics before its children, clipped by
// masks (scroll viewports), faded by canvas groups.
#include <cmath>
#include <optional>

#include "engine/app/app.h"
#include "engine/render/screen.h"
#include "engine/render/screen_draw.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/navigation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"

namespace eng {

namespace {

void DrawText(const Text& t, const Rect& r, float scale, const std::optional<Rect>& clip) {
    if (t.text->empty()) return;
    Color c = t.drawColor();
    if (c.a <= 0) return;
    const TextLayout& layout = t.LayoutAt(scale, r.width);
    Vec2 f = AnchorFraction(t.alignment);
    Vec2 at{r.x + r.width * f.x, r.y + r.height * f.y};
    Vec2 topLeft = layout.TopLeftFor(at, t.alignment);
    // Whole pixels keep glyphs crisp.
    layout.DrawOnScreen({std::round(topLeft.x), std::round(topLeft.y)}, c, clip);
}

// The selection frame, drawn after the element and its children so that it
// sits on top of the button but under any window opened over it.
void DrawFrame(const Rect& element, const std::optional<Rect>& clip) {
    Rect f = UiNavigation::FrameRect(element);
    float w = UiNavigation::frameWidth;
    Color c = UiNavigation::frameColor;
    ScreenDraw::Rectangle({f.x, f.y, f.width, w}, c, clip);
    ScreenDraw::Rectangle({f.x, f.yMax() - w, f.width, w}, c, clip);
    ScreenDraw::Rectangle({f.x, f.y + w, w, f.height - 2 * w}, c, clip);
    ScreenDraw::Rectangle({f.xMax() - w, f.y + w, w, f.height - 2 * w}, c, clip);
}

const GameObject* framed = nullptr;  // the selected element, during one drawing pass

void DrawTree(const GameObject* go, const Rect& parentRect, float scale, std::optional<Rect> clip) {
    if (!go->activeInHierarchy()) return;
    Rect r = ui::ScreenRectIn(go, parentRect);
    if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled()) {
        clip = clip ? Rect::Intersect(*clip, r) : r;
        if (clip->width <= 0 || clip->height <= 0) return;  // nothing inside shows
    }
    for (auto& comp : go->components()) {
        if (comp->destroyed() || !comp->enabled()) continue;
        if (auto* img = dynamic_cast<const UiImage*>(comp.get())) {
            Color c = img->drawColor();
            if (c.a <= 0) continue;
            if (img->sprite) ScreenDraw::SpriteQuad(*img->sprite, img->DrawRect(r), c, clip);
            else ScreenDraw::Rectangle(r, c, clip);
        } else if (auto* text = dynamic_cast<const Text*>(comp.get())) {
            DrawText(*text, r, scale, clip);
        }
    }
    for (auto& child : go->children()) DrawTree(child.get(), r, scale, clip);
    if (go == framed) DrawFrame(r, clip);
}

void DrawCanvases() {
    Selectable* selected = UiNavigation::frameVisible ? UiNavigation::Selected() : nullptr;
    framed = selected ? selected->gameObject() : nullptr;
    for (Canvas* c : Canvas::RootCanvases()) DrawTree(c->gameObject(), c->pixelRect(), c->scaleFactor(), std::nullopt);
}

void Open(bool) {
    Canvas::screenSizeSource = [] {
        return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    };
    static int pass = 0;
    if (!pass) pass = ScreenDraw::AddPass(0, DrawCanvases);
    UiEvents::Install();
}

}  // namespace

// After the video service, whose screen size it reads, and after the input
// service, whose frame hook must read the devices before the interface reads the pointer.
ENG_SERVICE({"interface", 30, Open, nullptr});

}  // namespace eng
