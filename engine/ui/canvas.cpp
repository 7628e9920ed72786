/*
 * Sizes, orders and places interface canvases. The enable and disable callbacks maintain one
 * shared list, which RootCanvases filters and sorts on each call. Conversions between screen and
 * world go through a camera only when the canvas has one to use, and the ui helpers walk up the
 * parents to combine groups and find the canvas.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace eng {

ENG_COMPONENT(Canvas)
ENG_COMPONENT(CanvasScaler)
ENG_COMPONENT(CanvasGroup)
ENG_COMPONENT(RectMask2D)

namespace {
const bool kEnums = RegisterEnum<ScaleMode>({{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                             {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}}) &&
                    RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                              {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});

// Enabled canvases in the order they were enabled.
std::vector<Handle<Canvas>>& Enabled() {
    static std::vector<Handle<Canvas>> list;
    return list;
}
}  // namespace

std::function<Vec2()> Canvas::screenSizeSource;

Vec2 Canvas::screenSize() { return screenSizeSource ? screenSizeSource() : Vec2{1280, 720}; }

float Canvas::scaleFactor() const {
    // A disabled scaler counts as none.
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFor(screenSize()) : 1.0f;
}

Rect Canvas::pixelRect() const {
    Vec2 s = screenSize();
    return {0, 0, s.x, s.y};
}

// A 1600 x 900 screen at a factor of 2 is 800 x 450 units.
Vec2 Canvas::size() const { return screenSize() * (1.0f / scaleFactor()); }

// The canvas's own camera wins over the main one. Both conversions take null to mean that world
// and screen coordinates are the same.
Camera* Canvas::ViewCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    if (Camera* c = worldCamera.get()) return c;
    return Camera::main();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    Camera* cam = ViewCamera();
    if (!cam) return {screen.x, screen.y, 0};
    Vec2 s = screenSize();
    return cam->ScreenToWorldPoint({screen.x, screen.y, planeDistance}, static_cast<int>(s.x), static_cast<int>(s.y));
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    Camera* cam = ViewCamera();
    if (!cam) return world.xy();
    Vec2 s = screenSize();
    return cam->WorldToScreenPoint(world, static_cast<int>(s.x), static_cast<int>(s.y)).xy();
}

// Disabled canvases above do not count, so disabling an outer canvas can make an inner one a root.
bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::OnEnable() { Enabled().emplace_back(this); }

void Canvas::OnDisable() {
    // Also sweeps out entries whose canvas no longer exists.
    std::erase_if(Enabled(), [this](const Handle<Canvas>& h) { return !h || h.get() == this; });
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (auto& h : Enabled())
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor.value() : 1.0f;
    // The divisions and logarithms below need positive sizes.
    if (referenceResolution->x <= 0 || referenceResolution->y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float m = std::clamp(matchWidthOrHeight.value(), 0.0f, 1.0f);
    float logW = std::log2(screen.x / referenceResolution->x);
    float logH = std::log2(screen.y / referenceResolution->y);
    // Blends exponents: 1600 x 600 against 800 x 600 has logs 1 and 0, so a match of 0.5 gives 2
    // to the 0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

namespace ui {

// Nested groups at 0.5 and 0.5 give 0.25.
float GroupAlpha(const GameObject* go) {
    float a = 1;
    for (; go; go = go->parent())
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

bool GroupsInteractable(const GameObject* go) {
    for (; go; go = go->parent())
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

// Walks to the top without stopping at the first match, so the outermost enabled canvas wins.
Canvas* CanvasOf(const GameObject* go) {
    Canvas* found = nullptr;
    for (; go; go = go->parent())
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled()) found = c;
    return found;
}

}  // namespace ui
}  // namespace eng
