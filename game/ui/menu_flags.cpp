#include "game/ui/menu_flags.h"

#include "engine/objects/registry.h"
#include "engine/routines/time.h"
#include "game/core/game_manager.h"

ENG_COMPONENT(UI_pauseOpen)
ENG_COMPONENT(UI_quiteGameOpen)
ENG_COMPONENT(menu_OnDisPause)

void UI_pauseOpen::OnEnable() {
    if (gameManager* gm = gameManager::Ins()) gm->_pauseOn = true;
}

void UI_pauseOpen::OnDisable() {
    if (gameManager* gm = gameManager::Ins()) gm->_pauseOn = false;
}

void UI_quiteGameOpen::OnEnable() {
    if (gameManager* gm = gameManager::Of(gameManager::_gameManager)) gm->_quiteGameOn = true;
}

void UI_quiteGameOpen::OnDisable() {
    if (gameManager* gm = gameManager::Of(gameManager::_gameManager)) gm->_quiteGameOn = false;
}

void menu_OnDisPause::OnDisable() {
    // Leaving a scene also disables it; only a pause slows the game.
    if (gameObject()->destroyed()) return;
    eng::Time::timeScale = kPausedScale;
    slowed_ = true;
}

void menu_OnDisPause::OnEnable() {
    // Closing the pause gives the game its pace back; a time scale set by
    // someone else (the pop-up's freeze) is left alone.
    if (slowed_ && eng::Time::timeScale == kPausedScale) eng::Time::timeScale = 1;
    slowed_ = false;
}
