#pragma once
// Routes the primary pointer to interface elements (see pointer_events.h)
// and tells the world which screen points the interface covers
// (Pointer::interfaceHit). It reads the pointer in a BeginFrame hook, added
// when the interface service opens, after the input service's own hook:
// the interface sees this frame's pointer before any Update runs.
#include "engine/objects/math.h"

namespace eng {

class GameObject;

class UiEvents {
public:
    // The topmost raycast target under a screen point, or nullptr.
    static GameObject* Raycast(Vec2 screen);

    // One frame of pointer routing from Pointer::Current() and the wheel
    // (the hook calls this; tests may too).
    static void Process();
    // Wheel steps for the next Process (positive: up / away from the user).
    static void AddScroll(Vec2 steps);

    // The element the last press began on, and the one hovered.
    static GameObject* pressed();
    static GameObject* hovered();

    // Pixels the held pointer must move before a drag begins.
    static inline float dragThreshold = 10;

    // Adds the frame hook (once) and sets the world's interface test.
    static void Install();
    // Forgets the press, drag and hover state (between tests).
    static void Reset();
};

}  // namespace eng
