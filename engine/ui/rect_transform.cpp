/*
 * Computes where interface elements land on screen, and converts positions between screen pixels,
 * canvas units and the canvas's world. ScreenRectOf climbs to the root canvas, or to the whole
 * screen without one, and Place then derives each rectangle from its parent's on the way back
 * down. Nothing is cached, so every query reflects the current anchors, scales and parents. The
 * position setters work backwards: they measure how far the pivot is from its target in pixels and
 * let MoveBy turn that into a change of anchoredPosition.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace eng {

ENG_COMPONENT(RectTransform)

Vec2 RectTransform::offsetMin() const {
    // With position 10, size 100 and pivot 0.5 on one axis, the offsets are 10 - 50 = -40 and 10 +
    // 50 = 60.
    return {anchoredPosition->x - sizeDelta->x * pivot->x, anchoredPosition->y - sizeDelta->y * pivot->y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition->x + sizeDelta->x * (1 - pivot->x), anchoredPosition->y + sizeDelta->y * (1 - pivot->y)};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size must be set first, because the position is worked out from it: offsets -40 and 60
    // give size 100, then position -40 + 100 * 0.5 = 10.
    sizeDelta = max - min;
    anchoredPosition = Vec2{min.x + sizeDelta->x * pivot->x, min.y + sizeDelta->y * pivot->y};
}

void RectTransform::Stretch() {
    anchorMin = Vec2{0, 0};
    anchorMax = Vec2{1, 1};
    SetOffsets({0, 0}, {0, 0});
}

Rect RectTransform::screenRect() const { return ui::ScreenRectOf(gameObject()); }

Vec2 RectTransform::size() const {
    Rect r = screenRect();
    float s = ui::ScaleOf(gameObject());
    // Only the canvas scale is divided out, so the element's own local scale and its parents'
    // still show in the result.
    return {r.width / s, r.height / s};
}

namespace {
Vec2 PivotPoint(const Rect& r, Vec2 pivot) { return {r.x + r.width * pivot.x, r.y + r.height * pivot.y}; }

// Where the parent's pivot is on screen; a parent without a rectangle of
// its own (a canvas, a plain object) has it in the middle.
Vec2 ParentPivot(const GameObject* go) {
    const GameObject* p = go->parent();
    const RectTransform* prt = p ? p->GetComponent<RectTransform>() : nullptr;
    const Canvas* pc = p ? p->GetComponent<Canvas>() : nullptr;
    Vec2 pivot = prt && !(pc && pc->isRootCanvas()) ? prt->pivot.value() : Vec2{0.5f, 0.5f};
    return PivotPoint(ui::ScreenRectOf(p), pivot);
}

// Moves the pivot by a screen-pixel offset.
void MoveBy(RectTransform& rt, Vec2 pixels) {
    Vec2 s = ui::PlacementScaleOf(rt.gameObject());
    Vec2 p = rt.anchoredPosition;
    // On an axis scaled to zero no offset could move the pivot, so that coordinate is left as it
    // was.
    if (s.x != 0) p.x += pixels.x / s.x;
    if (s.y != 0) p.y += pixels.y / s.y;
    rt.anchoredPosition = p;
}
}  // namespace

Vec3 RectTransform::position() const {
    Vec2 p = PivotPoint(screenRect(), pivot);
    Canvas* c = ui::CanvasOf(gameObject());
    return c ? c->ScreenToWorld(p) : Vec3{p.x, p.y, 0};
}

void RectTransform::SetPosition(Vec3 world) {
    Canvas* c = ui::CanvasOf(gameObject());
    Vec2 target = c ? c->WorldToScreen(world) : world.xy();
    // Moving by the difference avoids solving for the anchors; their share is already in the
    // current pivot point.
    MoveBy(*this, target - PivotPoint(screenRect(), pivot));
}

Vec2 RectTransform::localPosition() const {
    Vec2 d = PivotPoint(screenRect(), pivot) - ParentPivot(gameObject());
    Vec2 s = ui::PlacementScaleOf(gameObject());
    // A zero scale yields 0 on that axis instead of a division by zero.
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

void RectTransform::SetLocalPosition(Vec2 local) {
    Vec2 s = ui::PlacementScaleOf(gameObject());
    Vec2 target = ParentPivot(gameObject()) + Vec2{local.x * s.x, local.y * s.y};
    MoveBy(*this, target - PivotPoint(screenRect(), pivot));
}

namespace ui {

namespace {
// The element's rectangle from its parent's, at `scale` pixels per unit;
// its own scale grows or shrinks it about its pivot.
Rect Place(const RectTransform& rt, const Rect& parent, Vec2 scale) {
    float ax0 = parent.x + parent.width * rt.anchorMin->x, ax1 = parent.x + parent.width * rt.anchorMax->x;
    float ay0 = parent.y + parent.height * rt.anchorMin->y, ay1 = parent.y + parent.height * rt.anchorMax->y;
    Vec3 ls = rt.gameObject()->transform().localScale();
    // The anchor box is already in pixels, so only sizeDelta takes the scale. For a parent 800
    // wide, anchors 0 and 1, sizeDelta -40 and scale 2, the width is 800 - 80 = 720; with pivot
    // 0.5 and position 0 the left edge is 400 - 360 = 40.
    float w = (ax1 - ax0 + rt.sizeDelta->x * scale.x) * ls.x;
    float h = (ay1 - ay0 + rt.sizeDelta->y * scale.y) * ls.y;
    // The element's own scale is left out here, so scaling it never shifts its pivot.
    float px = ax0 + (ax1 - ax0) * rt.pivot->x + rt.anchoredPosition->x * scale.x;
    float py = ay0 + (ay1 - ay0) * rt.pivot->y + rt.anchoredPosition->y * scale.y;
    // A mirrored element keeps a positive size.
    if (w < 0) w = -w;
    if (h < 0) h = -h;
    return {px - w * rt.pivot->x, py - h * rt.pivot->y, w, h};
}

// A canvas that is not a root returns null, so it is placed like an ordinary element.
const Canvas* RootCanvasOn(const GameObject* go) {
    auto* c = go->GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}
}  // namespace

Rect ScreenRectOf(const GameObject* go) {
    if (!go) {
        Vec2 s = Canvas::screenSize();
        return {0, 0, s.x, s.y};
    }
    if (const Canvas* c = RootCanvasOn(go)) return c->pixelRect();
    return ScreenRectIn(go, ScreenRectOf(go->parent()));
}

Rect ScreenRectIn(const GameObject* go, const Rect& parent) {
    // A root canvas ignores `parent` and uses its own pixel rectangle.
    if (const Canvas* c = RootCanvasOn(go)) return c->pixelRect();
    auto* rt = go->GetComponent<RectTransform>();
    return rt ? Place(*rt, parent, PlacementScaleOf(go)) : parent;
}

float ScaleOf(const GameObject* go) {
    Canvas* c = CanvasOf(go);
    return c ? c->scaleFactor() : 1.0f;
}

Vec2 PlacementScaleOf(const GameObject* go) {
    float k = ScaleOf(go);
    Vec2 s{k, k};
    for (const GameObject* p = go ? go->parent() : nullptr; p; p = p->parent()) {
        // The walk stops before reading the root canvas's own local scale; scaleFactor already
        // stands for the canvas. A factor of 2 under one parent scaled 0.5 gives 1 pixel per unit.
        if (auto* c = p->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
        Vec3 ls = p->transform().localScale();
        // Absolute values keep a mirrored parent from reversing the direction in which its
        // children are offset.
        s = {s.x * std::abs(ls.x), s.y * std::abs(ls.y)};
    }
    return s;
}

Vec2 ScreenPointToLocalPoint(const RectTransform& rt, Vec2 screen) {
    Vec2 d = screen - PivotPoint(rt.screenRect(), rt.pivot);
    Vec2 s = PlacementScaleOf(rt.gameObject());
    Vec3 ls = rt.gameObject()->transform().localScale();
    // Unlike placement, this includes the element's own scale with its sign: 60 pixels right of
    // the pivot at scale 2 and own scale -1 is -30.
    float sx = s.x * ls.x, sy = s.y * ls.y;
    return {sx != 0 ? d.x / sx : 0, sy != 0 ? d.y / sy : 0};
}

}  // namespace ui
}  // namespace eng
