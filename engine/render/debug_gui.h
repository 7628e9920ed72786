#pragma once
// The immediate-mode debug GUI (Dear ImGui). Windows are added each frame
// by callbacks, which run between ImGui::NewFrame and ImGui::Render in the
// topmost screen pass; include <imgui.h> in the callback's own file.
#include <functional>

namespace eng {

class DebugGui {
public:
    // Returns an id for Remove. Callbacks run in the order added.
    static int Add(std::function<void()> draw);
    static void Remove(int id);
    // Whether the GUI wants the mouse or keyboard this frame (so game input
    // can ignore what lands on a debug window).
    static bool wantsMouse();
    static bool wantsKeyboard();
};

}  // namespace eng
