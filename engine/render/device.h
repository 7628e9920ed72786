#pragma once
// The render module's own state: the SDL window and renderer. Private to
// engine/render and engine/text; nothing outside includes SDL through it.
#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/render/image.h"

namespace eng::render {

struct Device {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool headless = true;
    uint64_t generation = 0;  // bumped each time a renderer is made
    bool drawing = false;     // inside DrawFrame
};

Device& Dev();
// Output size in pixels (the default size when there is no renderer).
void OutputSize(int& w, int& h);
// Clears and draws the world and the screen passes into the back buffer.
void DrawFrame();
// The back buffer as an image.
Image ReadPixels();
SDL_Color ToSdl(Color c);

}  // namespace eng::render
