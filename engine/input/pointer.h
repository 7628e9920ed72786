#pragma once
// The primary pointer (the first touch, else the left mouse button) as one
// frame sees it, and the seams between the modules that share it: the input
// back end writes it, the interface layer claims what lies over its
// elements, the camera converts positions, and world pointer events read it.
#include <functional>

#include "engine/objects/math.h"

namespace eng {

class GameObject;

struct PointerFrame {
    Vec2 position;          // screen pixels, origin bottom left, y up
    Vec2 delta;             // movement since the previous frame
    bool present = false;   // a mouse exists or a finger is down
    bool pressed = false;   // went down this frame
    bool held = false;      // is down
    bool released = false;  // went up this frame
};

class Pointer {
public:
    static const PointerFrame& Current();
    // Written by the input back end at the start of each frame.
    static void Set(const PointerFrame& frame);

    // Whether an interface element lies under a screen position; the world
    // gets no press, and no hover, where this holds. Empty: none.
    static std::function<bool(Vec2 screen)> interfaceHit;
    // Screen pixels to world units through the main camera. Empty: no camera.
    static std::function<Vec3(Vec2 screen)> screenToWorld;
    static std::function<Vec2(Vec3 world)> worldToScreen;
    // Tie-break among world objects at the same depth: the higher wins
    // (sorting layer and order of the object's renderer). Empty: 0.
    static std::function<int(const GameObject*)> sortKey;

    static bool OverInterface(Vec2 screen) { return interfaceHit && interfaceHit(screen); }
    static void Reset();  // between tests
};

}  // namespace eng
