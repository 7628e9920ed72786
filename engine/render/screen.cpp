// The screen API over the window: its size, fullscreen, a resolution, and
// the system cursor.
#include "engine/render/screen.h"

#include <algorithm>
#include <cstdio>

#include "engine/objects/redraw.h"
#include "engine/render/device.h"

namespace eng {

int Screen::width() {
    int w, h;
    render::OutputSize(w, h);
    return w;
}

int Screen::height() {
    int w, h;
    render::OutputSize(w, h);
    return h;
}

bool Screen::ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = w, height = h;
    return true;
}

namespace {
// Where the window was before it went fullscreen, to come back to.
SDL_Rect gWindowed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::kDefaultWidth, Screen::kDefaultHeight};
// Headless there is no window to cover the display; the offscreen target
// keeps its size and only remembers the state, for scripts and tests.
bool gHeadlessFullScreen = false;
}  // namespace

void render::ForgetHeadlessFullScreen() { gHeadlessFullScreen = false; }

bool Screen::fullScreen() {
    auto* win = render::Dev().window;
    if (render::Dev().headless) return win && gHeadlessFullScreen;
    return win && (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Screen::SetFullScreen(bool on) {
    auto& d = render::Dev();
    if (!d.window || on == fullScreen()) return;
    if (d.headless) {
        gHeadlessFullScreen = on;
        return;
    }
    if (on) {
        SDL_GetWindowPosition(d.window, &gWindowed.x, &gWindowed.y);
        SDL_GetWindowSize(d.window, &gWindowed.w, &gWindowed.h);
        // Without a window manager (a bare X server, a kiosk) nobody acts on
        // the fullscreen request and the window would keep its size while
        // SDL believes it covers the display: cover it first ourselves.
        SDL_Rect b;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(d.window)), &b) == 0) {
            SDL_SetWindowPosition(d.window, b.x, b.y);
            SDL_SetWindowSize(d.window, b.w, b.h);
        }
        SDL_SetWindowFullscreen(d.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(d.window, 0);
        SDL_SetWindowSize(d.window, gWindowed.w, gWindowed.h);
        SDL_SetWindowPosition(d.window, gWindowed.x, gWindowed.y);
    }
    Redraw::Mark();
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    auto& d = render::Dev();
    if (!d.window) return;
    // Headless runs resize their offscreen target too, so tests can try
    // other screen shapes.
    SetFullScreen(false);
    SDL_SetWindowSize(d.window, std::max(1, width), std::max(1, height));
    SetFullScreen(fullScreen);
    Redraw::Mark();
}

namespace {
bool& CursorShown() {
    static bool shown = true;
    return shown;
}
}  // namespace

void render::ApplyCursor() {
    auto& d = render::Dev();
    if (d.window && !d.headless) SDL_ShowCursor(CursorShown() ? SDL_ENABLE : SDL_DISABLE);
}

bool Screen::cursorVisible() { return CursorShown(); }

void Screen::SetCursorVisible(bool visible) {
    if (CursorShown() != visible) Redraw::Mark();
    CursorShown() = visible;
    render::ApplyCursor();
}

}  // namespace eng
