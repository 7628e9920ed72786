// The window bench's yardstick: the least a software-drawn SDL window does
// for a walk, with none of the game. A full-window backdrop drawn once,
// then every frame a 260 x 300 picture moved 6 pixels along it: the strip
// it leaves and enters is drawn again and handed to the window
// (SDL_UpdateWindowSurfaceRects), on a fixed beat of the display's rate as
// the game keeps it. Each present goes to a --timings-like record, so a
// gap the game shows beside one of this loop's is the machine's, not the
// game's.
#include "bench/launch/bare_loop.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "bench/launch/launch_support.h"

namespace bare_loop {

namespace {
SDL_Texture* Picture(SDL_Renderer* ren, int w, int h, bool opaque) {
    std::vector<Uint32> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 a = opaque || (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < w * h / 5 ? 255u : 0u;
            px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                (a << 24) | ((x * 255 / w) << 16) | ((y * 255 / h) << 8) | 90u;
        }
    SDL_Texture* t = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}
}  // namespace

int Run(int width, int height, double seconds, const char* record) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    std::FILE* out = std::fopen(record, "w");
    if (!ren || !out) return 1;
    SDL_Texture* backdrop = Picture(ren, width, height, true);
    SDL_Texture* mover = Picture(ren, 260, 300, false);
    SDL_RenderCopy(ren, backdrop, nullptr, nullptr);
    SDL_RenderPresent(ren);
    SDL_DisplayMode mode{};
    double hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    using Steady = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1 / hz));
    const long frames = static_cast<long>(seconds * hz);
    SDL_Rect was{width / 4, height / 2 - 150, 260, 300};
    int step = 6;
    auto beat = Steady::now();
    for (long frame = 1; frame <= frames; ++frame) {
        for (SDL_Event e; SDL_PollEvent(&e);) {
        }
        SDL_Rect now = was;
        if (now.x + step < 0 || now.x + now.w + step > width) step = -step;
        now.x += step;
        SDL_Rect strip;
        SDL_UnionRect(&was, &now, &strip);
        SDL_RenderSetClipRect(ren, &strip);
        SDL_RenderCopy(ren, backdrop, nullptr, nullptr);
        SDL_RenderCopy(ren, mover, nullptr, &now);
        SDL_RenderFlush(ren);
        SDL_UpdateWindowSurfaceRects(win, &strip, 1);
        std::fprintf(out, "%lld %ld present bare\n", launch_support::NowNs(), frame);
        was = now;
        beat += period;
        if (Steady::now() > beat + period) beat = Steady::now();
        else std::this_thread::sleep_until(beat);
    }
    std::fclose(out);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

}  // namespace bare_loop
