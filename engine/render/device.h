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
// SDL's software renderer turns two triangles that form an upright
// rectangle into a plain copy, losing a quarter turn of the texture; a
// hair's offset on one corner keeps such a quad as triangles.
void KeepTurnedQuad(SDL_Vertex v[4]);

}  // namespace eng::render
