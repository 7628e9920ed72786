// The render module's device: the window and renderer it draws with, the
// output size, and the tint and blending of a texture copy.
#include "engine/render/device.h"

#include "engine/render/screen.h"

namespace eng::render {

Device& Dev() {
    static Device d;
    return d;
}

void OutputSize(int& w, int& h) {
    w = Screen::kDefaultWidth, h = Screen::kDefaultHeight;
    if (Dev().renderer) SDL_GetRendererOutputSize(Dev().renderer, &w, &h);
}

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

void PrepareCopy(SDL_Texture* tex, bool opaque, SDL_Color c) {
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_SetTextureBlendMode(tex, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace eng::render
