// The render module's device: the window and renderer it draws with, and
// the output size.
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

}  // namespace eng::render
