#include "engine/render/camera.h"

#include <algorithm>

#include "engine/objects/world.h"
#include "engine/render/screen.h"

namespace eng {

ENG_COMPONENT(Camera)

namespace {
// Screen pixels per world unit at this zoom.
float PixelsPerUnit(float ortho, int screenHeight) { return screenHeight / (2 * std::max(ortho, 1e-4f)); }
}  // namespace

Vec3 Camera::WorldToScreenPoint(Vec3 world, int w, int h) const {
    Vec3 cam = const_cast<Camera*>(this)->transform().position();
    float ppu = PixelsPerUnit(orthographicSize, h);
    return {(world.x - cam.x) * ppu + w * 0.5f, (world.y - cam.y) * ppu + h * 0.5f, world.z - cam.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, int w, int h) const {
    Vec3 cam = const_cast<Camera*>(this)->transform().position();
    float ppu = PixelsPerUnit(orthographicSize, h);
    return {(screen.x - w * 0.5f) / ppu + cam.x, (screen.y - h * 0.5f) / ppu + cam.y, cam.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenPoint(world, Screen::width(), Screen::height());
}
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ScreenToWorldPoint(screen, Screen::width(), Screen::height());
}

Rect Camera::ViewRect(int w, int h) const {
    Vec3 lo = ScreenToWorldPoint({0, 0, 0}, w, h), hi = ScreenToWorldPoint({float(w), float(h), 0}, w, h);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
Rect Camera::ViewRect() const { return ViewRect(Screen::width(), Screen::height()); }

Camera* Camera::main() {
    static Handle<Camera> cached;
    if (Camera* c = cached.get(); c && c->isActiveAndEnabled()) return c;
    // Without a named or tagged camera the search below walks every object;
    // its answer (a stand-in or none) holds until the tree or its enabled
    // components change, since drawing and pointer picking ask every frame.
    static Handle<Camera> standIn;
    static uint64_t searchedAt = ~0ull;
    const uint64_t version = World::Get().version();
    if (version == searchedAt) {
        Camera* c = standIn.get();
        return c && c->isActiveAndEnabled() ? c : nullptr;
    }
    auto usable = [](GameObject* go) -> Camera* {
        if (!go) return nullptr;
        Camera* c = go->GetComponent<Camera>();
        return c && c->isActiveAndEnabled() ? c : nullptr;
    };
    Camera* found = nullptr;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera"))
        if ((found = usable(go))) break;
    if (!found) found = usable(GameObject::Find("Main Camera"));
    // Only a named or tagged camera is kept: any other is a stand-in until one appears.
    cached = found;
    if (!found) {
        GameObject::ForEachRoot([&](GameObject* r) {
            if (found) return;
            for (Camera* c : r->GetComponentsInChildren<Camera>())
                if (c->enabled()) {
                    found = c;
                    return;
                }
        });
        standIn = found;
        searchedAt = version;
    }
    return found;
}

}  // namespace eng
