// The video service: the window (or the headless offscreen target), the
// frame's drawing and presenting, and the --screenshot option.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/input/pointer.h"
#include "engine/objects/world.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/options.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui_bridge.h"
#include "engine/render/device.h"
#include "engine/render/draw_context.h"
#include "engine/render/pass_list.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"

namespace eng {

ENG_OPTION({"screenshot", "FILE", "write a PNG of frame N (with --frames N), else of the last frame at quit"});

namespace render {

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

namespace {

struct Item {
    Renderer* renderer;
    long long key;
    float z;
};

void Collect(GameObject* go, std::vector<Item>& out) {
    if (!go->activeInHierarchy() || go->destroyed()) return;
    for (auto& c : go->components())
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled() && !r->destroyed())
            out.push_back({r, r->SortKey(), go->transform().position().z});
    for (auto& ch : go->children()) Collect(ch.get(), out);
}

void DrawWorld(Camera* cam, int w, int h) {
    static std::vector<Item> items;
    items.clear();
    World::Get().ForEachRoot([](GameObject* r) { Collect(r, items); });
    // Layer and order first; then farther (larger z) behind nearer; tree
    // order among equals.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.z > b.z;
    });
    static Renderer::DrawContext ctx;
    ctx.width = w, ctx.height = h;
    ctx.camera = cam->transform().position();
    ctx.ppu = h / (2 * std::max(cam->orthographicSize, 1e-4f));
    for (auto& it : items) it.renderer->Draw(ctx);
}

}  // namespace

void DrawFrame() {
    auto& d = Dev();
    if (!d.renderer || d.drawing) return;
    d.drawing = true;
    int w, h;
    OutputSize(w, h);
    Camera* cam = Camera::main();
    SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color{0, 0, 0, 1});
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d.renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(d.renderer);
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    if (cam) DrawWorld(cam, w, h);
    RunPasses();
    d.drawing = false;
}

Image ReadPixels() {
    auto& d = Dev();
    if (!d.renderer) return {};
    int w, h;
    OutputSize(w, h);
    Image img(w, h);
    if (SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) != 0) {
        Log::Error(std::string("ScreenCapture: reading the frame failed: ") + SDL_GetError());
        return {};
    }
    // The back buffer has no meaningful alpha: a screenshot is opaque.
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

}  // namespace render

// ---- screen ---------------------------------------------------------------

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

bool Screen::fullScreen() {
    auto* win = render::Dev().window;
    return win && !render::Dev().headless && (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Screen::SetFullScreen(bool on) {
    auto& d = render::Dev();
    if (!d.window || d.headless) return;
    SDL_SetWindowFullscreen(d.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    auto& d = render::Dev();
    if (!d.window) return;
    // Headless runs resize their offscreen target too, so tests can try
    // other screen shapes.
    if (!d.headless) SDL_SetWindowFullscreen(d.window, 0);
    SDL_SetWindowSize(d.window, std::max(1, width), std::max(1, height));
    if (!d.headless) SetFullScreen(fullScreen);
}

namespace {
bool& CursorShown() {
    static bool shown = true;
    return shown;
}
void ApplyCursor() {
    auto& d = render::Dev();
    if (d.window && !d.headless) SDL_ShowCursor(CursorShown() ? SDL_ENABLE : SDL_DISABLE);
}
}  // namespace

bool Screen::cursorVisible() { return CursorShown(); }

void Screen::SetCursorVisible(bool visible) {
    CursorShown() = visible;
    ApplyCursor();
}

Image ScreenCapture::CaptureScreenshotAsImage() {
    render::DrawFrame();  // no-op when asked from inside a drawing pass
    return render::ReadPixels();
}

// ---- the service ------------------------------------------------------------

namespace {

struct VideoState {
    int renderHook = 0, endHook = 0;
    std::string screenshot;
    long screenshotFrame = -1;  // -1: when the game quits
    long framesDrawn = 0;
    bool screenshotDone = false;
    bool videoInit = false;
};
VideoState& V() {
    static VideoState v;
    return v;
}

// Window keys that belong to the platform, not the game.
int OnWindowEvent(void*, SDL_Event* e) {
    auto& d = render::Dev();
    if (d.headless || e->type != SDL_KEYDOWN || e->key.repeat) return 0;
    bool altEnter = e->key.keysym.sym == SDLK_RETURN && (e->key.keysym.mod & KMOD_ALT);
    if (e->key.keysym.sym == SDLK_F11 || altEnter) Screen::SetFullScreen(!Screen::fullScreen());
    return 0;
}

void WriteScreenshot() {
    auto& v = V();
    v.screenshotDone = true;
    Image img = render::ReadPixels();
    std::string png = img.empty() ? std::string() : img.EncodePNG();
    if (png.empty() || !Files::WriteAllAtomic(v.screenshot, png)) {
        Log::Error("screenshot: could not write " + v.screenshot);
        return;
    }
    Log::Message("screenshot written to " + v.screenshot);
}

void EndFrame() {
    auto& d = render::Dev();
    auto& v = V();
    ++v.framesDrawn;
    if (!v.screenshot.empty() && !v.screenshotDone &&
        (v.framesDrawn == v.screenshotFrame || (v.screenshotFrame < 0 && App::quitRequested())))
        WriteScreenshot();
    if (!d.renderer) return;
    // Headless there is nobody to show the frame to, but the queued
    // drawing must still run (and not pile up).
    if (d.headless) SDL_RenderFlush(d.renderer);
    else SDL_RenderPresent(d.renderer);
}

bool OpenDevice(bool headless) {
    auto& d = render::Dev();
    d.headless = headless;
    Uint32 flags = headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    d.window = SDL_CreateWindow(Paths::GameName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                Screen::kDefaultWidth, Screen::kDefaultHeight, flags);
    if (!d.window) {
        Log::Error(std::string("video: no window: ") + SDL_GetError());
        return false;
    }
    // No vsync: the application loop already sleeps to the target frame
    // rate, and waiting in both places would halve it.
    if (!headless) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED);
    if (!d.renderer) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    if (!d.renderer) {
        Log::Error(std::string("video: no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(d.window);
        d.window = nullptr;
        return false;
    }
    ++d.generation;
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    ApplyCursor();
    return true;
}

void Open(bool headless) {
    if (headless) {
        // Draw to memory: no display, and no runtime-folder warning.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (!std::getenv("XDG_RUNTIME_DIR")) {
            auto dir = std::filesystem::temp_directory_path() / "pawprints-runtime";
            std::error_code ec;
            std::filesystem::create_directories(dir, ec);
            std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
            setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
        }
    }
    auto& v = V();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("video: SDL video did not start: ") + SDL_GetError());
    } else {
        v.videoInit = true;
        if (OpenDevice(headless)) SDL_AddEventWatch(OnWindowEvent, nullptr);
    }
    const Options& opt = Options::Global();
    v.screenshot = opt.Get("screenshot", "");
    v.screenshotFrame = opt.Has("frames") ? opt.GetInt("frames", -1) : -1;
    v.framesDrawn = 0;
    v.screenshotDone = false;
    v.renderHook = World::Get().AddHook(FramePhase::Render, [] { render::DrawFrame(); });
    v.endHook = World::Get().AddHook(FramePhase::EndFrame, EndFrame);

    Pointer::screenToWorld = [](Vec2 s) {
        Camera* cam = Camera::main();
        if (!cam) return Vec3(s.x, s.y, 0);
        Vec3 w = cam->ScreenToWorldPoint(Vec3(s.x, s.y, 0));
        return Vec3(w.x, w.y, 0);  // onto the scene's plane
    };
    Pointer::worldToScreen = [](Vec3 w) {
        Camera* cam = Camera::main();
        return cam ? cam->WorldToScreenPoint(w).xy() : w.xy();
    };
    Pointer::sortKey = [](const GameObject* go) {
        long long best = 0;
        bool any = false;
        for (auto& c : go->components())
            if (auto* r = dynamic_cast<const Renderer*>(c.get()); r && r->enabled()) {
                long long k = static_cast<long long>(r->sortingLayerIndex()) * 65536 +
                              std::clamp(r->sortingOrder, -32768, 32767);
                best = any ? std::max(best, k) : k;
                any = true;
            }
        return static_cast<int>(best);
    };
}

void Close() {
    auto& v = V();
    auto& d = render::Dev();
    if (!v.screenshot.empty() && !v.screenshotDone && d.renderer) WriteScreenshot();
    World::Get().RemoveHook(v.renderHook);
    World::Get().RemoveHook(v.endHook);
    render::ShutdownDebugGui();
    SDL_DelEventWatch(OnWindowEvent, nullptr);
    if (d.renderer) SDL_DestroyRenderer(d.renderer);
    if (d.window) SDL_DestroyWindow(d.window);
    d.renderer = nullptr;
    d.window = nullptr;
    ++d.generation;  // textures of that renderer are gone with it
    if (v.videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    v.videoInit = false;
    Pointer::screenToWorld = nullptr;
    Pointer::worldToScreen = nullptr;
    Pointer::sortKey = nullptr;
}

}  // namespace

ENG_SERVICE({"video", 10, Open, Close});

}  // namespace eng
