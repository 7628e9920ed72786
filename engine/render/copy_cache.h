#pragma once
// Stretched and mirrored copies kept at their drawn size, for SDL's
// software renderer. Private to engine/render.
//
// That renderer draws a stretched or mirrored copy through a temporary
// surface of the copy's whole size, made, filled and freed on every draw:
// a dimming veil stretched past the screen's edges costs 18 MB of fresh
// pages a frame at 1280 x 720. A copy drawn alike in two frames running is
// made once into a texture of its drawn size, which is then copied 1:1 (the
// same pixels: SDL makes the same stretch, and a 1:1 copy blends and clips
// alike). Kept copies not drawn for a while are let go.
#include <cstddef>

#include "engine/render/draw_list.h"

namespace eng::render {

class CopyCache {
public:
    // A stretched or mirrored copy that has a kept texture becomes a 1:1
    // copy of it (made now when it was seen in the frame drawn before).
    static void Prepare(DrawCommand& command);
    // After each frame drawn: lets go of copies not drawn lately.
    static void EndFrame();

    static bool enabled();
    static void SetEnabled(bool on);  // tests and comparisons
    // Kept textures and their pixels' bytes.
    static size_t count();
    static size_t bytes();
};

}  // namespace eng::render
