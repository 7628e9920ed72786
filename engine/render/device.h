#pragma once
// The render module's own state: the SDL window and renderer. Private to
// engine/render and engine/text; nothing outside includes SDL through it.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace eng::render {

struct Device {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool headless = true;
    bool software = false;    // SDL's software renderer (draws what changed only)
    uint64_t generation = 0;  // bumped each time a renderer is made
    bool drawing = false;     // inside DrawFrame
    bool drewInPart = false;  // the last frame drawn redrew only what changed
};

Device& Dev();
// Output size in pixels (the default size when there is no renderer).
void OutputSize(int& w, int& h);
// Clears and draws the world and the screen passes into the back buffer.
void DrawFrame();
// The back buffer as an image.
Image ReadPixels();
// A 0..1 channel as a byte (clamped, rounded).
inline uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c);
// Converts a decoded surface (which it frees) into an RGBA image; nullptr
// or a failed conversion gives nothing and the reason.
std::optional<Image> ImageFromSurface(SDL_Surface* s, std::string& error);
// The back buffer written as a PNG at `path` (atomically); logged either way.
bool WriteScreenshot(const std::string& path);
// --renderer's choice of renderer for a window (renderer_choice.cpp).
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);
// Shows or hides the system cursor over the window as the screen asks.
void ApplyCursor();
// A new window starts out of fullscreen (headless, the remembered state).
void ForgetHeadlessFullScreen();
// The pointer's seams into the window and the camera, set while the video
// service is open (pointer_mapping.cpp).
void InstallPointerMapping();
void RemovePointerMapping();

}  // namespace eng::render
