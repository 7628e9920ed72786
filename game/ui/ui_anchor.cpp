#include "game/ui/ui_anchor.h"

#include <string>

#include "engine/objects/game_object.h"
#include "engine/platform/log.h"
#include "engine/render/screen.h"

void UIanchor_right::Start() { StartRoutine(Follow()); }

void UIanchor_right::Place() {
    const int w = eng::Screen::width(), h = eng::Screen::height();
    if (w <= 0) return;
    _f = (static_cast<float>(h) / static_cast<float>(w) - 0.5625f) * 13;
    eng::Vec3 at = gameObject()->transform().localPosition();
    gameObject()->transform().SetLocalPosition({-8.8f - _f, at.y, at.z});
}

// The screen may change shape while the object lives (a window resized, a
// phone's fullscreen), so the place is taken again twice a second.
eng::Routine UIanchor_right::Follow() {
    for (;;) {
        Place();
        co_await eng::WaitForSeconds{0.5f};
    }
}

ENG_COMPONENT(UIanchor_right)

void UIanchor_left::Start() { eng::Log::Message(std::to_string(eng::Screen::width())); }

ENG_COMPONENT(UIanchor_left)
