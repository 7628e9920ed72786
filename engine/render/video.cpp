// The video service: the window (or the headless offscreen target), the
// frame's drawing and presenting (only when something visible changed),
// and the --screenshot option. The renderer choice, the world's drawing,
// the screen API, reading the frame back and the pointer's mapping have
// files of their own.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/app/timings.h"
#include "engine/input/input.h"
#include "engine/objects/redraw.h"
#include "engine/objects/step_motion.h"
#include "engine/objects/world.h"
#include "engine/platform/log.h"
#include "engine/platform/options.h"
#include "engine/platform/paths.h"
#include "engine/render/debug_gui_bridge.h"
#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/present.h"
#include "engine/render/screen.h"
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
ENG_OPTION({"redraw", "MODE",
            "on-change (draw and present only when something visible changed) or always (every frame)", false,
            "on-change always"});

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

void WriteScreenshot() {
    V().screenshotDone = true;
    render::WriteScreenshot(V().screenshot);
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
    if (text != "on-change")
        Log::Error("video: --redraw '" + text + "' is neither on-change nor always; drawing on change");
    return render::RedrawMode::OnChange;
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
    d.renderer =
        headless ? SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE) : render::CreateWindowRenderer(d.window);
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
    render::ApplyCursor();
    if (fullscreen) Screen::SetFullScreen(true);
    if (!headless) {
        SDL_DisplayMode mode{};
        if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(d.window)), &mode) == 0 &&
            mode.refresh_rate > 0)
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
    Log::Error(
        "video: no display found (neither DISPLAY nor WAYLAND_DISPLAY leads to one); "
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
    render::ForgetHeadlessFullScreen();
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
    v.endHook = World::Get().AddHook(FramePhase::EndFrame, EndFrame);
    render::InstallPointerMapping();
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
    render::RemovePointerMapping();
}

}  // namespace

ENG_SERVICE({"video", 10, Open, Close});

void render::MarkDirty() { Redraw::Mark(); }
uint64_t render::PresentCount() { return V().presents; }
uint64_t render::DrawCount() { return V().draws; }
render::RedrawMode render::redrawMode() { return V().mode; }
void render::SetRedrawMode(RedrawMode mode) { V().mode = mode; }

}  // namespace eng
