#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace eng {

ENG_COMPONENT(RectTransform)

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({0, 0}, {0, 0});
}

Rect RectTransform::screenRect() const { return ui::ScreenRectOf(gameObject()); }

Vec2 RectTransform::size() const {
    Rect r = screenRect();
    float s = ui::ScaleOf(gameObject());
    return {r.width / s, r.height / s};
}

namespace ui {

namespace {
// The element's rectangle from its parent's, at `scale` pixels per unit.
Rect Place(const RectTransform& rt, const Rect& parent, float scale) {
    float ax0 = parent.x + parent.width * rt.anchorMin.x, ax1 = parent.x + parent.width * rt.anchorMax.x;
    float ay0 = parent.y + parent.height * rt.anchorMin.y, ay1 = parent.y + parent.height * rt.anchorMax.y;
    Vec3 ls = rt.gameObject()->transform().localScale();
    float w = (ax1 - ax0 + rt.sizeDelta.x * scale) * ls.x;
    float h = (ay1 - ay0 + rt.sizeDelta.y * scale) * ls.y;
    float px = ax0 + (ax1 - ax0) * rt.pivot.x + rt.anchoredPosition.x * scale;
    float py = ay0 + (ay1 - ay0) * rt.pivot.y + rt.anchoredPosition.y * scale;
    return {px - w * rt.pivot.x, py - h * rt.pivot.y, w, h};
}
}  // namespace

Rect ScreenRectOf(const GameObject* go) {
    if (!go) {
        Vec2 s = Canvas::screenSize();
        return {0, 0, s.x, s.y};
    }
    if (auto* c = go->GetComponent<Canvas>(); c && c->isRootCanvas()) return c->pixelRect();
    Rect parent = ScreenRectOf(go->parent());
    auto* rt = go->GetComponent<RectTransform>();
    return rt ? Place(*rt, parent, ScaleOf(go)) : parent;
}

float ScaleOf(const GameObject* go) {
    Canvas* c = CanvasOf(go);
    return c ? c->scaleFactor() : 1.0f;
}

Rect Overlap(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace ui
}  // namespace eng
