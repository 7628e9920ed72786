#pragma once
// Keys and pads in the menus: arrow keys, WASD, the pad's stick and
// direction pad move the selection of the window on top; Enter, Space or
// the pad's confirm button press it; the pad's cancel button goes back as
// Escape does. The game manager runs it every frame.
#include "engine/objects/math.h"

class MenuNavigator {
public:
    static constexpr float kRepeat = 0.2f;  // real seconds between steps while a direction is held

    // One frame: reads the input and moves, presses or goes back. `back` is
    // what Escape does (the pad's cancel calls it while a window has the keys).
    static void Step(void (*back)(void*), void* context);
    // The direction the arrow keys or WASD pressed this frame ask for
    // (x right, y up; each -1, 0 or 1), for windows that move on their own.
    static eng::Vec2 KeyDirection();
    static void Reset();
};
