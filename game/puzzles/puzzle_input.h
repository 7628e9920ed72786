#pragma once
// What the puzzles of the chapters share about input: the pad's face
// buttons with the keyboard's stand-ins, and whether the pad or the keys
// steer a puzzle now (the manager's pad style, or keys in use).
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"

namespace puzzles {

// Face button 0 (A, south) to 3 (Y, north) went down this frame: on the
// pad, or its digit key (Enter and Space too for A).
inline bool FaceDown(int button) {
    return InputManager::GetKeyDown(350 + button) || InputManager::IsKeyboardFaceDown(button + 1);
}

inline bool SteeredByPadOrKeys(gameManager* gm) { return gm && (gm->_ControlType == 1 || gm->KeyboardInUse()); }

}  // namespace puzzles
