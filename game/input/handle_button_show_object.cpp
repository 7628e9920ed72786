/*
 * Polls one named button each frame and shows or hides an object on a press. Update and the game
 * manager's back event, through OnClickBack, both end in Act, where _buttonDown swallows repeats
 * until Rearm clears it. Pointer presses go around that guard and leave _hideSelf unused.
 */
#include "game/input/handle_button_show_object.h"

#include "engine/objects/registry.h"
#include "engine/routines/routine.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"

ENG_COMPONENT(HandleButtonShowObject)

namespace {
constexpr int kEscape = 27;

eng::Routine Rearm(HandleButtonShowObject* self) {
    co_await eng::WaitForSeconds{HandleButtonShowObject::kDebounce};
    self->_buttonDown = false;
}
}  // namespace

void HandleButtonShowObject::OnEnable() {
    // OnDisable repeats this test, so _button must keep its value while enabled, or subscribing
    // and unsubscribing fall out of step.
    if (HoldsEscape())
        if (gameManager* gm = gameManager::FindByName(_gameManager))
            gm->OnClickBack += BindResult(this, &HandleButtonShowObject::OnClickBack);
    _buttonDown = false;
}

void HandleButtonShowObject::OnDisable() {
    if (HoldsEscape())
        if (gameManager* gm = gameManager::Of(_gameManager))
            gm->OnClickBack -= BindResult(this, &HandleButtonShowObject::OnClickBack);
}

bool HandleButtonShowObject::Pressed() const {
    if (_button == "upTrigger") return InputManager::IsUpTriggerDown();
    if (_button == "downTrigger") return InputManager::IsDownTriggerDown() || InputManager::IsKeyboardItemsDown();
    if (_button == "a") return InputManager::GetKeyDown(350) || InputManager::IsKeyboardConfirmDown();
    if (_button == "b") return InputManager::GetKeyDown(351) || InputManager::GetKeyDown(kEscape);
    if (_button == "x") return InputManager::GetKeyDown(352);
    if (_button == "y") return InputManager::GetKeyDown(353);
    if (_button == "back") return InputManager::GetKeyDown(356);
    if (_button == "start") return InputManager::GetKeyDown(357);
    return false;
}

void HandleButtonShowObject::Update() {
    if (Pressed()) Act();
}

bool HandleButtonShowObject::OnClickBack() {
    if (!HoldsEscape()) return true;
    Act();
    // False even when the debounce swallowed the action, so that same Escape is still kept from
    // the quit window.
    return false;
}

void HandleButtonShowObject::Act() {
    // Its own key test and the game manager's Escape both fire in one
    // frame; the debounce makes that one action.
    if (_buttonDown) return;
    _buttonDown = true;
    // OnEnable clears _buttonDown while an older Rearm may still be pending; left running, that
    // one would end this new debounce early.
    StopRoutine("_IEWating");
    StartRoutine("_IEWating", Rearm(this));
    if (!_object) return;
    if (_showOrHide) Show();
    else Hide();
    if (_hideSelf) gameObject()->SetActive(false);
}

void HandleButtonShowObject::OnMouseDown() {
    if (_showOrHide) Show();
    else Hide();
}
