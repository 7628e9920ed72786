#pragma once
// Game controllers over SDL: opened as they arrive, numbered 1 to kMaxPads
// in the order they came, their buttons named as the engine names them.
#include <SDL.h>

#include "engine/input/input_feed.h"

namespace eng::input_detail {

void SdlPadAdded(int deviceIndex);
void SdlPadRemoved(SDL_JoystickID id);
// The pad number of an open controller; 0 for none.
int SdlPadOf(SDL_JoystickID id);
// The engine's name of an SDL controller button; false for one it has none for.
bool SdlPadButton(Uint8 button, PadButton& out);
void SdlClosePads();

}  // namespace eng::input_detail
