// The video service: the window (or the headless offscreen target), the
// renderer choice, the frame's drawing and presenting (only when something
// visible changed), and the --screenshot option.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/app/timings.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/objects/redraw.h"
#include "engine/objects/world.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/options.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui_bridge.h"
#include "engine/objects/step_motion.h"
#include "engine/render/device.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/render/pass_list.h"
#include "engine/render/present.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"

namespace eng {

namespace {
const char* CheckWindowSize(const std::string& value) {
    int w = 0, h = 0;
    return Screen::ParseSize(value, w, h) ? nullptr : "a size in pixels such as 2340x1080";
}
}  // namespace

ENG_OPTION({"screenshot", "FILE", "write a PNG of frame N (with --frames N), else of the last frame at quit", true});
ENG_OPTION({"window", "WxH", "the window size in pixels (headless: the offscreen target's), e.g. 2340x1080", false, "",
            CheckWindowSize});
ENG_OPTION({"fullscreen", "", "start in fullscreen (F11 or Alt+Enter toggles it)"});
ENG_OPTION({"redraw", "MODE", "on-change (draw and present only when something visible changed) or always (every frame)",
            false, "on-change always"});
ENG_OPTION({"renderer", "KIND", "auto (the GPU unless its GL driver rasterises in software), gpu or software; windowed only",
            false, "auto gpu software"});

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
    ctx.ppu = h / (2 * std::max(cam->orthographicSize.value(), 1e-4f));
    for (auto& it : items) it.renderer->Draw(ctx);
}

}  // namespace

// The software renderer draws only what changed; the GPU, the debug GUI
// (which draws straight to the device) and --redraw always draw it all.
bool RedrawsInPart() {
    return Dev().software && FrameRecorder::enabled() && !DebugGuiOpen() && redrawMode() == RedrawMode::OnChange;
}

void DrawFrame() {
    auto& d = Dev();
    if (!d.renderer || d.drawing) return;
    d.drawing = true;
    int w, h;
    OutputSize(w, h);
    Camera* cam = Camera::main();
    SDL_Color bg = ToSdl(cam ? cam->backgroundColor.value() : Color{0, 0, 0, 1});
    // Drawn between the last two physics steps; the steps' poses come back after.
    StepMotion::Place();
    const bool inPart = RedrawsInPart();
    if (inPart) {
        FrameRecorder::Begin();
    } else {
        SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(d.renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(d.renderer);
        SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    }
    if (cam) DrawWorld(cam, w, h);
    RunPasses();
    if (inPart) FrameRecorder::End(bg, w, h);
    else FrameRecorder::ForgetPicture();
    d.drewInPart = inPart && !FrameRecorder::wasWhole();
    StepMotion::Restore();
    d.drawing = false;
}

bool IsSoftwareGlDriver(std::string_view name) {
    std::string low(name);
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (low.find(soft) != std::string::npos) return true;
    return false;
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
void ApplyCursor() {
    auto& d = render::Dev();
    if (d.window && !d.headless) SDL_ShowCursor(CursorShown() ? SDL_ENABLE : SDL_DISABLE);
}
}  // namespace

bool Screen::cursorVisible() { return CursorShown(); }

void Screen::SetCursorVisible(bool visible) {
    if (CursorShown() != visible) Redraw::Mark();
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
    long framesRun = 0;
    bool screenshotDone = false;
    bool videoInit = false;
    render::RedrawMode mode = render::RedrawMode::OnChange;
    uint64_t drawnMarks = 0;  // Redraw::marks() when the last frame was drawn
    bool drewThisFrame = false;
    uint64_t presents = 0, draws = 0;
    // The drawable size last seen, and whether pictures still wait to be
    // rasterised again for it.
    int width = 0, height = 0;
    bool rasterPending = false;
};
VideoState& V() {
    static VideoState v;
    return v;
}

// Window events that ask for the picture again. The window's own keys come
// through the input module, so a script can press them too.
int OnWindowEvent(void*, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT) {
        switch (e->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            render::FrameRecorder::ForgetPicture();
            render::MarkDirty();
            break;
        default: break;
        }
        return 0;
    }
    // The device lost what it held (textures, or the whole device).
    if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET) {
        render::FrameRecorder::ForgetPicture();
        render::MarkDirty();
    }
    return 0;
}

// Whether --screenshot wants the frame being run. A screenshot reads the
// frame the game is on, so that frame is drawn whether or not anything
// changed.
bool ScreenshotDue() {
    auto& v = V();
    if (v.screenshot.empty() || v.screenshotDone) return false;
    return v.framesRun + 1 == v.screenshotFrame || (v.screenshotFrame < 0 && App::quitRequested());
}

void Draw() {
    auto& v = V();
    // Taken before drawing: a pass that changes something as it draws is
    // drawn again next frame.
    v.drawnMarks = Redraw::marks();
    render::DrawFrame();
    v.drewThisFrame = true;
    ++v.draws;
}

void DrawIfChanged() {
    auto& v = V();
    v.drewThisFrame = false;
    if (v.mode == render::RedrawMode::Always || Redraw::marks() != v.drawnMarks || StepMotion::Pending() ||
        ScreenshotDue())
        Draw();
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
    bool screenshot = ScreenshotDue();
    // Asked to quit by a late routine: this frame may not be drawn yet.
    if (screenshot && !v.drewThisFrame) Draw();
    ++v.framesRun;
    if (screenshot) WriteScreenshot();
    if (d.renderer && v.drewThisFrame) {
        v.drewThisFrame = false;
        const auto& rects = render::FrameRecorder::changedRects();
        // Drawn in part and nothing differed: there is nothing to show.
        if (d.drewInPart && rects.empty()) return MakePrefetchedTexturesReady();
        ++v.presents;
        // Headless there is nobody to show the frame to, but the queued
        // drawing must still run (and not pile up). A frame drawn in part
        // goes to the window in part.
        if (d.headless) {
            SDL_RenderFlush(d.renderer);
        } else if (d.drewInPart) {
            SDL_RenderFlush(d.renderer);
            SDL_UpdateWindowSurfaceRects(d.window, rects.data(), static_cast<int>(rects.size()));
        } else {
            SDL_RenderPresent(d.renderer);
        }
        Timings::Note("present");
    }
    // Between frames: the next scene's pictures go to the device now
    // rather than in its first frame.
    MakePrefetchedTexturesReady();
}

render::RedrawMode ParseRedrawMode(const std::string& text) {
    if (text == "always") return render::RedrawMode::Always;
    if (text != "on-change") Log::Error("video: --redraw '" + text + "' is neither on-change nor always; drawing on change");
    return render::RedrawMode::OnChange;
}

// The GL driver's own name, when the renderer draws through GL.
std::string GlDriverName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).find("opengl") != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// --renderer: the GPU renderer, unless its GL driver rasterises in software
// (then SDL's own software renderer costs a fraction of the CPU), or as
// asked. No vsync: the application loop already sleeps to the target frame
// rate, and waiting in both places would halve it.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    std::string kind = Options::Global().Get("renderer", "auto");
    if (kind != "auto" && kind != "gpu" && kind != "software") {
        Log::Error("video: --renderer '" + kind + "' is none of auto, gpu, software; choosing automatically");
        kind = "auto";
    }
    SDL_Renderer* renderer = nullptr;
    std::string why = "as asked";
    if (kind == "auto") {
        // Decided without GL where it can be, so that no GL library is loaded.
        std::string softwareOnly = render::SoftwareOnlyReason();
        if (!softwareOnly.empty()) kind = "software", why = softwareOnly;
    }
    if (kind == "software") {
        // A window surface of the X server's own memory, not a GL texture:
        // SDL would load the GL stack for that, which outweighs the game.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) why = std::string("no GPU renderer: ") + SDL_GetError();
    }
    std::string driver = renderer ? GlDriverName(renderer) : "";
    if (renderer && kind == "auto" && render::IsSoftwareGlDriver(driver)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        why = "the GL driver '" + driver + "' rasterises in software";
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer) Log::Message("video: software renderer (" + why + ")");
        return renderer;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Message(std::string("video: GPU renderer ") + (info.name ? info.name : "?") +
                 (driver.empty() ? std::string() : " on '" + driver + "'"));
    return renderer;
}

// Every frame, before drawing: a new drawable size (a resized window,
// fullscreen on or off, another display) is taken at once by the camera,
// the canvases and the pointer, which all ask for it; the pictures are
// rasterised again for it once it has held for a frame, so dragging a
// window edge does not decode them on every step.
void FollowDrawableSize() {
    auto& v = V();
    int w, h;
    render::OutputSize(w, h);
    if (w != v.width || h != v.height) {
        bool first = v.width == 0;
        v.width = w, v.height = h;
        v.rasterPending = !first;
        Redraw::Mark();
        return;
    }
    if (v.rasterPending) {
        v.rasterPending = false;
        RasteriseSvgsForScreen();
        Redraw::Mark();
    }
}

bool OpenDevice(bool headless, int width, int height, bool fullscreen) {
    auto& d = render::Dev();
    d.headless = headless;
    Uint32 flags = headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    d.window = SDL_CreateWindow(Paths::GameName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, flags);
    if (!d.window) {
        Log::Error(std::string("video: no window: ") + SDL_GetError());
        return false;
    }
    d.renderer = headless ? SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE) : CreateWindowRenderer(d.window);
    if (!d.renderer) {
        Log::Error(std::string("video: no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(d.window);
        d.window = nullptr;
        return false;
    }
    ++d.generation;
    SDL_RendererInfo info{};
    d.software = SDL_GetRendererInfo(d.renderer, &info) == 0 && info.name && std::string_view(info.name) == "software";
    render::FrameRecorder::ForgetPicture();
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    ApplyCursor();
    if (fullscreen) Screen::SetFullScreen(true);
    if (!headless) {
        SDL_DisplayMode mode{};
        if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(d.window)), &mode) == 0 && mode.refresh_rate > 0)
            Log::Message("video: the display refreshes at " + std::to_string(mode.refresh_rate) + " Hz");
    }
    return true;
}

// Without a display SDL falls back to drawing in memory; a player would get
// an invisible game. Asked for by name (SDL_VIDEODRIVER), it is meant.
bool DrawsOnlyToMemory() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!driver || (asked && *asked)) return false;
    return std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
}

void NoDisplay() {
    Log::Error("video: no display found (neither DISPLAY nor WAYLAND_DISPLAY leads to one); "
               "run with --headless to play without a window");
    App::Quit(1);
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
    const Options& opt = Options::Global();
    gHeadlessFullScreen = false;
    int width = Screen::kDefaultWidth, height = Screen::kDefaultHeight;
    // A bad size was refused with the command line; tests that open the
    // service themselves keep the default.
    if (opt.Has("window")) Screen::ParseSize(opt.Get("window"), width, height);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("video: SDL video did not start: ") + SDL_GetError());
        if (!headless) NoDisplay();
    } else {
        v.videoInit = true;
        if (!headless && DrawsOnlyToMemory()) NoDisplay();
        else if (OpenDevice(headless, width, height, opt.Has("fullscreen"))) SDL_AddEventWatch(OnWindowEvent, nullptr);
    }
    v.width = v.height = 0;
    v.rasterPending = false;
    v.screenshot = opt.Get("screenshot", "");
    v.screenshotFrame = opt.Has("frames") ? opt.GetInt("frames", -1) : -1;
    v.framesRun = 0;
    v.screenshotDone = false;
    v.mode = ParseRedrawMode(opt.Get("redraw", "on-change"));
    v.drawnMarks = 0;  // the first frame always draws
    v.drewThisFrame = false;
    v.renderHook = World::Get().AddHook(FramePhase::Render, [] {
        if (Input::fullScreenKeyDown()) Screen::SetFullScreen(!Screen::fullScreen());
        FollowDrawableSize();
        DrawIfChanged();
    });
    // Fingers arrive as fractions of the drawable, which is the size to use.
    Input::screenSizeSource = [] { return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); };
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
                              std::clamp(r->sortingOrder.value(), -32768, 32767);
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
    Input::screenSizeSource = nullptr;
}

}  // namespace

ENG_SERVICE({"video", 10, Open, Close});

void render::MarkDirty() { Redraw::Mark(); }
uint64_t render::PresentCount() { return V().presents; }
uint64_t render::DrawCount() { return V().draws; }
render::RedrawMode render::redrawMode() { return V().mode; }
void render::SetRedrawMode(RedrawMode mode) { V().mode = mode; }

}  // namespace eng
