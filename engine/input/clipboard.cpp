#include "engine/input/clipboard.h"

#include <SDL.h>

namespace eng {

namespace {
std::string gLocal;  // used while no video back end is up
}

std::string Clipboard::GetText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return gLocal;
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void Clipboard::SetText(const std::string& utf8) {
    gLocal = utf8;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(utf8.c_str());
}

}  // namespace eng
