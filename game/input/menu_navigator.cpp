#include "game/input/menu_navigator.h"

#include <cmath>

#include "engine/input/key_codes.h"
#include "engine/routines/time.h"
#include "engine/ui/navigation.h"
#include "game/input/input_manager.h"

namespace {

using eng::KeyCode;

int Code(KeyCode k) { return static_cast<int>(k); }

bool AnyDown(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys)
        if (InputManager::GetKeyDown(Code(k))) return true;
    return false;
}
bool AnyHeld(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys)
        if (InputManager::GetKey(Code(k))) return true;
    return false;
}

}  // namespace

eng::Vec2 MenuNavigator::KeyDirection() {
    eng::Vec2 d;
    if (AnyDown({KeyCode::LeftArrow, KeyCode::A})) d.x -= 1;
    if (AnyDown({KeyCode::RightArrow, KeyCode::D})) d.x += 1;
    if (AnyDown({KeyCode::UpArrow, KeyCode::W})) d.y += 1;
    if (AnyDown({KeyCode::DownArrow, KeyCode::S})) d.y -= 1;
    return d;
}

namespace {

// The pad's stick or direction pad, one axis at a time (the larger push).
eng::Vec2 PadDirection() {
    // The arrow keys also drive the first stick's axes; they step as keys.
    if (AnyHeld({KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow})) return {};
    float x = InputManager::Horizontal1(), y = InputManager::Vertical1();
    if (x == 0 && y == 0) x = InputManager::Horizontal2(), y = InputManager::Vertical2();
    if (x == 0 && y == 0) return {};
    if (std::abs(x) >= std::abs(y)) return {x > 0 ? 1.0f : -1.0f, 0};
    return {0, y > 0 ? 1.0f : -1.0f};
}

eng::Vec2 heldDirection;
double nextStep = 0;

}  // namespace

void MenuNavigator::Reset() {
    heldDirection = {};
    nextStep = 0;
}

void MenuNavigator::Step(void (*back)(void*), void* context) {
    if (InputManager::GetMouseButtonDown(0)) eng::UiNavigation::ShowFrame(false);
    // No window, or one that answers its own keys (the pop-up).
    if (!eng::UiNavigation::ActiveGroup() || !eng::UiNavigation::Selected()) {
        heldDirection = {};
        return;
    }
    // The pop-up freezes game time; the menus still answer.
    double now = eng::Time::unscaledTime;
    eng::Vec2 dir = KeyDirection();
    eng::Vec2 pad = PadDirection();
    if (dir.x == 0 && dir.y == 0 && (pad.x != 0 || pad.y != 0)) {
        bool fresh = pad.x != heldDirection.x || pad.y != heldDirection.y;
        if (fresh || now >= nextStep) {
            dir = pad;
            nextStep = now + kRepeat;
        }
    }
    heldDirection = pad;
    bool submit = InputManager::IsKeyboardConfirmDown() || InputManager::IsConfirmDown();
    if (dir.x != 0 || dir.y != 0) {
        // The first key shows where the selection is; the next ones move it.
        if (eng::UiNavigation::frameVisible) eng::UiNavigation::Move(dir);
        eng::UiNavigation::ShowFrame(true);
    }
    if (submit) {
        eng::UiNavigation::ShowFrame(true);
        eng::UiNavigation::Submit();
    } else if (InputManager::IsCancelDown() && back) {
        eng::UiNavigation::ShowFrame(true);
        back(context);
    }
}
