// The pointer's view of the screen: the input floor asks through these
// seams, which the window sets while it is open, for the drawable's size,
// the main camera's mapping between screen and world, and which object a
// press lands on first (the one drawn in front).
#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/objects/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace eng {

void render::InstallPointerMapping() {
    // Fingers arrive as fractions of the drawable, which is the size to use.
    Input::screenSizeSource = [] {
        return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    };
    Pointer::screenToWorld = [](Vec2 s) {
        Camera* cam = Camera::main();
        if (!cam) return Vec3(s.x, s.y, 0);
        Vec3 w = cam->ScreenToWorldPoint(Vec3(s.x, s.y, 0));
        return Vec3(w.x, w.y, 0);  // onto the scene's plane
    };
    Pointer::worldToScreen = [](Vec3 w) {
        Camera* cam = Camera::main();
        return cam ? cam->WorldToScreenPoint(w).xy() : w.xy();
    };
    Pointer::sortKey = [](const GameObject* go) {
        long long best = 0;
        bool any = false;
        for (auto& c : go->components())
            if (auto* r = dynamic_cast<const Renderer*>(c.get()); r && r->enabled()) {
                long long k = static_cast<long long>(r->sortingLayerIndex()) * 65536 +
                              std::clamp(r->sortingOrder.value(), -32768, 32767);
                best = any ? std::max(best, k) : k;
                any = true;
            }
        return static_cast<int>(best);
    };
}

void render::RemovePointerMapping() {
    Pointer::screenToWorld = nullptr;
    Pointer::worldToScreen = nullptr;
    Pointer::sortKey = nullptr;
    Input::screenSizeSource = nullptr;
}

}  // namespace eng
