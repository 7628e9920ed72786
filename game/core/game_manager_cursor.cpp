#include "game/core/game_manager.h"

// The cursor's pictures (the pointing hand animates) and the short window
// in which tips answer at once.
#include "engine/routines/time.h"

eng::Routine gameManager::_IEmouse() {
    const std::shared_ptr<eng::Texture>* frames[] = {&_mouseImage_point_1, &_mouseImage_point_2, &_mouseImage_point_3};
    for (int i = 0;; i = (i + 1) % 3) {
        _mouseImage = *frames[i];
        co_await eng::WaitForSeconds{0.2f};
    }
}

eng::Routine gameManager::_IEtipsOn() {
    _tipsOn = true;
    co_await eng::WaitForSeconds{0.5f};
    _tipsOn = false;
}

void gameManager::_mouseTohand() { StartRoutine("_IEmouse"); }
void gameManager::_mouseBack() {
    StopRoutine("_IEmouse");
    _mouseImage = _mouseImage1;
}
void gameManager::_mouseChangeToLook() { _mouseImage = _mouseImage_look; }
