#include "engine/input/cursor.h"

#include <SDL.h>

namespace eng {

namespace {
bool gVisible = true;
}

void Cursor::SetVisible(bool visible) {
    gVisible = visible;
    // Headless runs have no video subsystem and nothing to show or hide.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Cursor::visible() { return gVisible; }

}  // namespace eng
