/*
 * Runs a three-button panel on which one selection, _count, is moved by stick or keys or set by a
 * click. Update steps it under a short input lock, while a separate routine repaints the highlight
 * from it. Both the confirm button and a click end in ADown, which closes the panel and either
 * opens the door or starts the ride.
 */
#include "game/puzzles/elevator_panel/elevator_panel.h"

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"
#include "game/puzzles/pad_keys.h"

using components::SetActive;

template <class B> void sc48_elevatorControl::Describe(B& b) {
    b.field("_button1", &sc48_elevatorControl::_button1)
        .field("_button2", &sc48_elevatorControl::_button2)
        .field("_button3", &sc48_elevatorControl::_button3)
        .field("_button4", &sc48_elevatorControl::_button4)
        .field("_running", &sc48_elevatorControl::_running)
        .field("_openDoor", &sc48_elevatorControl::_openDoor)
        .field("_count", &sc48_elevatorControl::_count);
    b.method("ADown", &sc48_elevatorControl::ADown);
}
ENG_COMPONENT(sc48_elevatorControl)

void sc48_elevatorControl::OnEnable() {
    gameManager::FindByName(_gameManager);
    // ADown locks the input and then hides the panel, so a lock left from the last press must not
    // carry over.
    _buttonDown = false;
    StartRoutine("_IE", _IE());
}

eng::Routine sc48_elevatorControl::_IE() {
    for (;;) {
        // With neither pad nor keys in use the highlight is left as it is. Otherwise exactly one
        // button lights: a _count of 1 lights _button2.
        if (puzzles::PadOrKeys(gameManager::Of(_gameManager))) {
            SetActive(_button1.get(), _count == 0);
            SetActive(_button2.get(), _count == 1);
            SetActive(_button3.get(), _count == 2);
        }
        co_await eng::WaitForSeconds{kHighlightInterval};
    }
}

eng::Routine sc48_elevatorControl::_IEWaiting() {
    co_await eng::WaitForSeconds{kLockTime};
    _buttonDown = false;
}

// A stick held over steps again once the lock ends.
void sc48_elevatorControl::Debounce() {
    _buttonDown = true;
    StartRoutine("_IEWaiting", _IEWaiting());
}

// The second stick first, then the first (the arrow keys drive that one).
void sc48_elevatorControl::Update() {
    if (!puzzles::PadOrKeys(gameManager::Of(_gameManager)) || _buttonDown) return;
    for (const char* axis : {"Vertical2", "Vertical1"}) {
        const float v = InputManager::GetAxis(axis);
        if (v > 0) {
            Debounce();
            // At the top the selection stays at 0, yet the lock is still taken.
            if (_count > 0) --_count;
            return;
        }
        if (v < 0) {
            Debounce();
            // Stops at 2, the last button.
            if (_count <= 1) ++_count;
            return;
        }
    }
    if (puzzles::ConfirmDown()) ADown();
}

void sc48_elevatorControl::ADown() {
    // A click can bring in any _count, and one outside 0 to 2 would index past the floor list.
    if (_count < 0 || _count >= static_cast<int>(kFloorOfButton.size())) return;
    Debounce();
    SetActive(_button4.get(), true);
    gameObject()->SetActive(false);  // the panel closes
    int* floor = components::TableEntry(gameManager::Of(_gameManager), kFloorEntry, *this);
    // With no table entry the panel has already closed, but neither door nor ride starts.
    if (!floor) return;
    const int wanted = kFloorOfButton[static_cast<size_t>(_count)];
    // Compared before the new floor is stored, or the door would always open. Button 0 wants floor
    // 2: a stored 2 opens the door, a stored 0 starts the ride.
    SetActive((*floor == wanted ? _openDoor : _running).get(), true);
    *floor = wanted;
}

template <class B> void sc48_button::Describe(B& b) {
    b.field("_control", &sc48_button::_control)
        .field("_light", &sc48_button::_light)
        .field("_count", &sc48_button::_count);
}
ENG_COMPONENT(sc48_button)
void sc48_button::OnMouseEnter() { SetActive(_light.get(), true); }
void sc48_button::OnMouseExit() { SetActive(_light.get(), false); }
void sc48_button::OnMouseDown() {
    auto* panel = _control ? _control->GetComponent<sc48_elevatorControl>() : nullptr;
    if (!panel) return;
    // Must come before ADown, which reads the selection.
    panel->_count = _count;
    panel->ADown();
}
