// --renderer: which of SDL's renderers draws a window.
#include <cctype>
#include <string>

#include "engine/platform/log.h"
#include "engine/platform/options.h"
#include "engine/render/device.h"
#include "engine/render/present.h"

namespace eng {

ENG_OPTION({"renderer", "KIND",
            "auto (the GPU unless its GL driver rasterises in software), gpu or software; windowed only", false,
            "auto gpu software"});

bool render::IsSoftwareGlDriver(std::string_view name) {
    std::string low(name);
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (low.find(soft) != std::string::npos) return true;
    return false;
}

namespace {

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

}  // namespace

// --renderer: the GPU renderer, unless its GL driver rasterises in software
// (then SDL's own software renderer costs a fraction of the CPU), or as
// asked. No vsync: the application loop already sleeps to the target frame
// rate, and waiting in both places would halve it.
SDL_Renderer* render::CreateWindowRenderer(SDL_Window* window) {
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

}  // namespace eng
