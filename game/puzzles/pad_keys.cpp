/*
 * Folds pad and keyboard input into single answers for the puzzles; without a manager the player
 * counts as using the pointer.
 */
#include "game/puzzles/pad_keys.h"

#include <cmath>

#include "game/core/game_manager.h"
#include "game/input/input_manager.h"

namespace puzzles {

bool ConfirmDown() { return InputManager::IsConfirmDown() || InputManager::IsKeyboardConfirmDown(); }

float EitherStick(const char* second, const char* first) {
    const float a = InputManager::GetAxis(second), b = InputManager::GetAxis(first);
    // Compared by size with the sign kept.
    return std::fabs(b) > std::fabs(a) ? b : a;
}

bool PadOrKeys(gameManager* gm) { return gm && (gm->_ControlType == 1 || gm->KeyboardInUse()); }

}  // namespace puzzles
